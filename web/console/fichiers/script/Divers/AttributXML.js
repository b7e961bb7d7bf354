// stub
var AttributXML = {};
