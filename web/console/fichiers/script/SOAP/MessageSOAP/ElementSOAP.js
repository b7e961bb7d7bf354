// stub
var ElementSOAP = {};
