// Makes and releases the component that the page's query names a thousand times, and watches the heap meanwhile.
include("../expect.js");
include("components.js");

const batches = 25;
const roundsPerBatch = 40;
// The smallest block that can be lost takes 32 bytes of the heap, and there may be one in every other round.
const toleratedBytesPerRound = 8;
// Qt fills a few caches whenever it first happens to need them.
const toleratedBytesInAll = 256 * 1024;

const probe = new ActiveXObject("Test.Probe");
const { make, callBack } = components[location.search.slice(1)];

// Every other time, the page lets go of the component while the component is calling the page.
function live(round) {
    const component = make();
    let released = false;
    const letGo = () => {
        release(component);
        released = true;
    };
    if (round % 2 === 0)
        letGo();
    else
        callBack(component, letGo);
    expectTrue(released, "the component to call the page");
}

// Returns the bytes by which the heap has grown.
function runBatch() {
    const before = probe.HeapInUse();
    for (let round = 0; round < roundsPerBatch; ++round)
        live(round);
    // What the first collection lets the host free, the second can take from the script.
    for (let pass = 0; pass < 2; ++pass) {
        gc();
        probe.Settle();
    }
    return probe.HeapInUse() - before;
}

// Fonts, styles and member tables are loaded once and kept, and the script engine's own tables find their size.
runBatch();
runBatch();

const growth = Array.from({ length: batches }, runBatch);
console.log("Growth of the heap in each batch:", growth);
const total = growth.reduce((sum, bytes) => sum + bytes);
const median = growth.sort((a, b) => a - b)[batches >> 1];
expectTrue(median <= roundsPerBatch * toleratedBytesPerRound && total <= toleratedBytesInAll, "the heap not to grow");
