// The script's half of the border to native code. The file's value is the set of functions that script.cpp calls.

(function () {
    "use strict";

    const unspecifiedError = -2147467259;
    const memberNotFound = 438;
    const defaultMember = "";

    // What script.cpp calls. Besides these functions, it gives `readDefault(object, ...indexes)`, which reads an object
    // of ours with indexes.
    const exports = {};
    const nativePrototype = {};
    const isNative = value => nativePrototype.isPrototypeOf(value);

    // The engine loses an error that is thrown while it looks up a member to call: it throws a TypeError of its own
    // instead, which holds no more of that error than its text, "Property 'Nope' of object <text> is not a function".
    // So a read that fails notes the message that such a TypeError would carry, and a TypeError with that message has
    // the number, source and description of the read's error. `rs.Nope(1)` then fails with 438, as `rs.Nope` does.
    const failedReads = new Map();
    const failedReadsKept = 64;

    function noteFailure(name, thrown) {
        const message = `Property '${name}' of object ${String(thrown)} is not a function`;
        failedReads.delete(message);
        failedReads.set(message, { number: thrown.number, source: thrown.source, description: thrown.description });
        if (failedReads.size > failedReadsKept)
            failedReads.delete(failedReads.keys().next().value);
    }

    for (const field of ["number", "source", "description"]) {
        Object.defineProperty(TypeError.prototype, field, {
            configurable: true,
            get() {
                const failure = failedReads.get(Object(this).message);
                return failure && failure[field];
            },
            // The page's own TypeErrors take these as any object does.
            set(value) {
                Object.defineProperty(this, field, { value, writable: true, enumerable: true, configurable: true });
            },
        });
    }

    // The object's own spelling of a name that a component gives in any letter case.
    function spelling(object, name) {
        if (name in object)
            return name;
        const wanted = name.toLowerCase();
        for (let owner = object; owner !== null; owner = Object.getPrototypeOf(owner)) {
            const found = Object.getOwnPropertyNames(owner).find(key => key.toLowerCase() === wanted);
            if (found !== undefined)
                return found;
        }
        const error = new Error("Object doesn't support this property or method");
        error.number = memberNotFound;
        throw error;
    }

    function readMember(object, name, ...args) {
        if (name === defaultMember && typeof object === "function")
            return object(...args);
        const member = object[spelling(object, name || (args.length > 0 ? "item" : "value"))];
        if (typeof member === "function" && !isNative(member))
            return member.apply(object, args);
        if (args.length === 0)
            return member;
        if (isNative(member))
            return exports.readDefault(member, ...args);
        return Array.isArray(member) ? args.reduce((array, index) => array[index], member) : readMember(member, defaultMember, ...args);
    }

    function writeMember(object, name, ...args) {
        const value = args.pop();
        const path = [spelling(object, name || "value"), ...args];
        const last = path.pop();
        path.reduce((owner, key) => owner[key], object)[last] = value;
    }

    function errorFields(thrown) {
        const error = thrown instanceof Object && !isNative(thrown) ? thrown : {};
        return {
            number: error.number || unspecifiedError,
            source: error.source || "Page script",
            description: error.description || error.message || String(thrown),
        };
    }

    // "file:line: error number: description", and below it the rest of the page's own stack.
    function describeThrown(thrown, fallbackPlace) {
        const places = [];
        if (thrown instanceof Error) {
            const frames = thrown instanceof SyntaxError ? [`${thrown.fileName}:${thrown.lineNumber}`] : [];
            for (const frame of frames.concat(String(thrown.stack).split("\n"))) {
                const place = /file:(?:\/\/)?(.*:\d+)$/.exec(frame);
                // The engine writes the path as a URL, in which "#" and "?" are escaped too.
                const path = place && decodeURIComponent(place[1]);
                if (place && !frame.includes("qrc:") && !places.includes(path))
                    places.push(path);
            }
        }
        const { number, description } = errorFields(thrown);
        const heading = `${places.shift() || fallbackPlace || "page"}: error ${number}: ${description}`;
        return [heading, ...places.map(place => `    from ${place}`)].join("\n");
    }

    function attempt(action, ...args) {
        try {
            return { result: action(...args) };
        } catch (thrown) {
            return { thrown };
        }
    }

    return Object.assign(exports, {
        nativePrototype,
        attempt,
        describeThrown,
        errorFields,
        noteFailure,
        readMember,
        writeMember,
        keys: Object.keys,
        makeBytes: buffer => new Uint8Array(buffer),
        bufferOf: value => (value instanceof Uint8Array ? new Uint8Array(value).buffer : undefined),
        dateParts: date => [date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(), date.getMinutes(), date.getSeconds()],
    });
})();
