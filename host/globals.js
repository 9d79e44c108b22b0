// What a page expects of a browser. These are plain script objects, so that a page can add members to them.

(function (global) {
    "use strict";

    // The page is free to use this name for a variable of its own.
    const host = global.host;

    function ActiveXObject(progId) {
        return host.createObject(progId);
    }
    // The engine's own `instanceof` does not look through a proxy.
    const nativePrototype = Object.getPrototypeOf(host);
    Object.defineProperty(ActiveXObject, Symbol.hasInstance, { value: value => nativePrototype.isPrototypeOf(value) });

    // Besides its own few members, the window has the page's global variables and functions, to read and to write.
    const ownWindow = Object.create(global);
    const window = new Proxy(ownWindow, {
        set: (_, name, value) => Reflect.set(ownWindow.hasOwnProperty(name) ? ownWindow : global, name, value),
    });
    const document = {};
    const location = host.location;
    Object.defineProperty(location, "toString", { value: () => location.href });

    const navigate = target => {
        window.navigatedTo = String(target);
        host.navigate(window.navigatedTo);
    };
    for (const object of [ownWindow, document]) {
        Object.assign(object, { window, parentWindow: window, top: window, document, location, navigate });
        Object.defineProperty(object, "cookie", {
            enumerable: true,
            get: () => host.cookie,
            set: text => { host.cookie = String(text); },
        });
    }
    ownWindow.navigatedTo = "";
    host.window = window;

    // A promise that is rejected and that nobody listens to by the next turn of events is an uncaught error, as the
    // reason that it was rejected for. The engine has no word for that itself, so the promises tell.
    const NativePromise = global.Promise;
    const listenedTo = new WeakSet();
    const reportIfUnheard = (promise, reason) =>
        host.setTimeout(() => {
            if (!listenedTo.has(promise))
                throw reason;
        }, 0);
    class Promise extends NativePromise {
        constructor(executor) {
            let settled = false;
            let self = null;
            let early = null;
            super((resolve, reject) => {
                const rejectAndTell = reason => {
                    if (!settled) {
                        if (self)
                            reportIfUnheard(self, reason);
                        else
                            early = { reason };
                    }
                    settled = true;
                    reject(reason);
                };
                try {
                    executor(value => {
                        settled = true;
                        resolve(value);
                    }, rejectAndTell);
                } catch (thrown) {
                    rejectAndTell(thrown);
                }
            });
            self = this;
            if (early)
                reportIfUnheard(this, early.reason);
        }

        then(onFulfilled, onRejected) {
            listenedTo.add(this);
            return super.then(onFulfilled, onRejected);
        }
    }

    const show = value => (Array.isArray(value) ? value.map(show).join(",") : String(value));
    const log = (...values) => host.print(values.map(show).join(" "));

    Object.assign(global, {
        Promise,
        ActiveXObject,
        window,
        document,
        location,
        console: { log, info: log, warn: log, error: log },
        setTimeout: (action, delay, ...args) => host.setTimeout(() => action(...args), Number(delay) || 0),
        clearTimeout: id => host.clearTimeout(id || 0),
        include: path => host.include(path),
        gc: () => host.collectGarbage(),
        // Nothing reaches the page as null, and letting go of it does nothing.
        release: object => (object === null || object === undefined ? undefined : host.release(object)),
        ref: (value, type) => host.ref(value, type),
        call: (object, name, ...args) => host.call(object, name, ...args),
        put: (object, name, ...args) => host.put(object, name, ...args),
    });
})(this);
