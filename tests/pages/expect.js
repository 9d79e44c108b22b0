// The checks that page tests share. A check that fails throws, which ends the host with status 1.

function expectTrue(condition, what) {
    if (!condition)
        throw new Error(`Expected ${what || "a condition to hold"}`);
}

// Whether two values are alike: plain values, and arrays, dates and records of them, by their content. A component and
// a function must be the very same object. Not a number is itself, and neither Null nor Empty.
function isLike(actual, expected) {
    if (actual === expected || (Number.isNaN(actual) && Number.isNaN(expected)))
        return true;
    const byIdentity = value => value instanceof ActiveXObject || typeof value === "function";
    if (byIdentity(actual) || byIdentity(expected) || !(actual instanceof Object) || !(expected instanceof Object))
        return false;
    if (Object.getPrototypeOf(actual) !== Object.getPrototypeOf(expected))
        return false;
    if (actual instanceof Date)
        return isLike(actual.getTime(), expected.getTime());
    const keys = Object.keys(actual);
    return keys.length === Object.keys(expected).length &&
        keys.every(key => Object.prototype.hasOwnProperty.call(expected, key) && isLike(actual[key], expected[key]));
}

function expectEqual(actual, expected, what) {
    const unwritten = part => part === undefined || (typeof part === "number" && !Number.isFinite(part));
    const show = value => JSON.stringify(value, (key, part) => (unwritten(part) ? `(${part})` : part));
    if (!isLike(actual, expected))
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
