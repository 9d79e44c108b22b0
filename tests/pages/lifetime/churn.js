// Makes and releases the component that the page's query names a thousand times, and watches the heap meanwhile.
include("../expect.js");
include("components.js");

const rounds = 1000;
// Fonts, styles and member tables are loaded once and kept.
const warmUpRounds = 100;
const roundsPerCollection = 20;
// The smallest block that can be lost takes 32 bytes of the heap.
const toleratedBytesPerRound = 8;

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

// What the first collection lets the host free, the second can take from the script.
function collectGarbage() {
    for (let pass = 0; pass < 2; ++pass) {
        gc();
        probe.Settle();
    }
}

// Garbage is collected as often during the warm-up as later, so the script engine's own tables reach their size then.
function heapAfter(count) {
    for (let round = 1; round <= count; ++round) {
        live(round);
        if (round % roundsPerCollection === 0)
            collectGarbage();
    }
    return probe.HeapInUse();
}

const before = heapAfter(warmUpRounds);
const growth = heapAfter(rounds) - before;
console.log(`The heap grew by ${growth} bytes in ${rounds} rounds`);
expectTrue(growth <= rounds * toleratedBytesPerRound, "the heap not to grow");
