// Fingerprint login, with the simulated reader.

(function () {
    "use strict";

    // In the order of the simulated reader's finger numbers, from 1. The last stands for its 0.
    const fingers = ["Right thumb", "Left thumb", "No finger"];

    // Takes a picture once the capture window shows this prompt. The page's timeouts run during a capture.
    function screenshotAt(prompt, name) {
        setTimeout(() => {
            if (user.read("StatusBar2").text.startsWith(prompt))
                demo.screenshot(name);
            else
                screenshotAt(prompt, name);
        }, 10);
    }

    demo.page("Fingerprint login", {
        open() {
            const client = new ActiveXObject("QPXFingerPrintClient.IClient");
            client.Document = document;
            client.XMLRequest = new ActiveXObject("Microsoft.XMLHTTP");
            const reader = new ActiveXObject("StandIn.Reader");
            reader.Reset();

            furniture.label("On the reader");
            furniture.list("lstFinger", fingers, (text, index) => (reader.Finger = (index + 1) % fingers.length));
            furniture.label("User");
            const userId = furniture.textBox("txtUser", "17", 900);
            furniture.button("Enrol", () => {
                furniture.status(client.GetLearnedModel(userId.text) ? `Enrolled user ${userId.text}` : "Not enrolled");
            });
            furniture.button("Log in", () => {
                const id = ref("");
                if (client.Login(id))
                    furniture.status(`Logged in as user ${id.value}`);
                else
                    furniture.status(id.value === true ? "No fingerprint was checked" : "Refused");
            });
            furniture.status("Enrol a finger, then log in with it or with another.");
        },

        tour() {
            const expectAfter = (caption, status) => {
                user.click(caption);
                demo.checkEqual(user.read("lblStatus").text, status, "the status");
            };
            expectAfter("Enrol", "Enrolled user 17");

            setTimeout(() => screenshotAt("Data captured", "fingerprint-capture.png"), 100);
            expectAfter("Log in", "Logged in as user 17");

            user.choose("lstFinger", "Left thumb");
            expectAfter("Log in", "Refused");

            user.choose("lstFinger", "No finger");
            demo.dialogsOf(() => expectAfter("Log in", "No fingerprint was checked"),
                           () => demo.screenshot("fingerprint-waiting.png"));
        },
    });
})();
