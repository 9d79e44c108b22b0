// The remote-call client: calls to the stand-in server, with what goes over the wire beside what comes back.

(function () {
    "use strict";

    const diagnostics = "StandIn.Diagnostics";

    // A request object that passes everything on to a real one, and shows both documents.
    function tappedRequest(show) {
        const request = new ActiveXObject("Microsoft.XMLHTTP");
        return {
            Open: (method, address, asynchronous) => request.Open(method, address, asynchronous),
            setRequestHeader: (name, value) => request.setRequestHeader(name, value),
            send(body) {
                request.send(body);
                show(`Sent:\n${body}\n\nReceived:\n${request.responseText}`);
            },
            get responseXML() {
                return request.responseXML;
            },
        };
    }

    const calls = {
        "List visits": exec => {
            const lines = [];
            for (const visits = exec.QPXEXEC(diagnostics, "Visits"); !visits.EOF; visits.MoveNext())
                lines.push(`${visits.Fields("Seen").Value.toDateString()}  ${visits.Fields("Patient").Value}`);
            return lines.join("\n");
        },

        "Swap by reference": exec => {
            const [first, second] = [ref(7, "Integer"), ref(18.5, "Currency")];
            const both = () => `${first.type} ${first.value}, ${second.type} ${second.value}`;
            const before = both();
            exec.QPXEXEC(diagnostics, "Swap", first, second);
            return `Before: ${before}\nAfter: ${both()}`;
        },

        "Server error": exec => exec.QPXEXEC(diagnostics, "Fail", 1205, "The chart is locked by another user"),

        "Refused login": exec => {
            document.cookie = "session=expired";
            try {
                return `${exec.QPXEXEC(diagnostics, "Visits").RecordCount} rows; sent to ${window.navigatedTo}`;
            } finally {
                document.cookie = "session=; max-age=0";
            }
        },
    };

    demo.page("Remote calls", {
        open() {
            const exec = demo.callObject();
            exec.XMLRequest = tappedRequest(text => (this.wire.text = text));

            furniture.list("lstEncryption", ["Plain", "Encrypted"], (text, index) => {
                document.cookie = `KDQRZ=${index}`;
            });
            for (const caption of Object.keys(calls)) {
                furniture.button(caption, () => {
                    try {
                        this.result.text = calls[caption](exec);
                    } catch (error) {
                        this.result.text = `Error ${error.number} from ${error.source}: ${error.description}`;
                    }
                });
            }
            this.result = furniture.output("txtResult");
            this.wire = furniture.output("txtWire");
        },

        tour() {
            const expectAfter = (caption, wanted) => {
                user.click(caption);
                demo.check(user.read("txtResult").text.includes(wanted), `"${caption}" to show ${wanted}`);
            };
            for (const way of ["Plain", "Encrypted"]) {
                user.choose("lstEncryption", way);
                expectAfter("List visits", "Ortega, Inés");
                demo.checkEqual(user.read("txtWire").text.includes("Ortega"), way === "Plain", "names on the wire");
                demo.screenshot(`remote-call-${way.toLowerCase()}.png`);
                expectAfter("Swap by reference", "After: Currency 18.5, Integer 7");
                expectAfter("Server error", "Error 1205");
                expectAfter("Refused login", "0 rows; sent to /TarskPractice/security/login.asp");
            }
        },

        close() {
            document.cookie = "KDQRZ=0";
        },
    });
})();
