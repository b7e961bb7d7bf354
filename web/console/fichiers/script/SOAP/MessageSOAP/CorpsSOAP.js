// stub
var CorpsSOAP = {};
