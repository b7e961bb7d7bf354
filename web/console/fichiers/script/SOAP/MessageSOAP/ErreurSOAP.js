// stub
var ErreurSOAP = {};
