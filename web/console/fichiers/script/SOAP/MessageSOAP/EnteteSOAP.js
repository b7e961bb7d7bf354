// stub
var EnteteSOAP = {};
