// The values of a web services description.
var WS_Enumeres = {
  Style: {Rpc: "rpc", Document: "document"},
  Utilisation: {Encodee: "encoded", Litterale: "literal"},
  GenreType: {Simple: "simple", Record: "record", Enumeration: "enumeration", Tableau: "tableau"},
  TransportHttp: "http://schemas.xmlsoap.org/soap/http"
};
