// The checks that page tests share. A check that fails throws, which ends the host with status 1.

function expectTrue(condition, what) {
    if (!condition)
        throw new Error(`Expected ${what || "a condition to hold"}`);
}

// Compares plain values, and arrays and records of them. A component must be the very same object.
function expectEqual(actual, expected, what) {
    const show = value => JSON.stringify(value, (key, part) => (part === undefined ? "(undefined)" : part));
    const byIdentity = actual instanceof ActiveXObject || typeof actual === "function";
    if (actual !== expected && (byIdentity || show(actual) !== show(expected)))
        throw new Error(`${what ? what + ": " : ""}expected ${show(expected)} but got ${show(actual)}`);
}

// Returns the error, which must have this number.
function expectError(number, action) {
    try {
        action();
    } catch (error) {
        if (error.number !== number)
            throw new Error(`Expected error ${number} but got ${error.number}: ${error.message}`);
        return error;
    }
    throw new Error(`Expected error ${number} but there was none`);
}
