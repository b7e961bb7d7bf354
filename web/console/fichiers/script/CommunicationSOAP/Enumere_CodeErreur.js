// The kinds of failure a call hands to its error handler (its "genre").
var Enumere_CodeErreur = {
  // The server answered a SOAP fault: code is the typed detail's Code (else
  // the faultcode), detail the decoded detail record.
  FauteSOAP: "FauteSOAP",
  // The server answered with an HTTP error status: code is the status.
  HTTP: "HTTP",
  // No answer (network, time-out): code 0.
  Reseau: "Reseau",
  // The answer could not be read, or the call could not be made (unknown
  // port or operation, value refused by its type).
  Client: "Client"
};
