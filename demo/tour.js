// Opens each of the demo's pages and plays a user through it. One page's failure does not keep the others from running.

include("pages.js");

const menu = furniture.menu(demo.titles(), () => {});

const failed = demo.titles().filter(title => {
    // A dialog that a tour did not expect must not wait for a person.
    user.onDialog = dialog => {
        console.log(`        [${dialog.title}] ${dialog.text}`);
        return null;
    };
    try {
        menu.text = title;
        demo.open(title);
        demo.tour();
        console.log(`ok      ${title}`);
        return false;
    } catch (error) {
        console.log(`FAILED  ${title}: ${error.message}\n${error.stack}`);
        return true;
    }
});

window.close();
demo.check(failed.length === 0, `every tour to succeed, but these failed: ${failed.join(", ")}`);
