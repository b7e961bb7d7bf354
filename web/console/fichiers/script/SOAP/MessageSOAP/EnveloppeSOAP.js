// stub
var EnveloppeSOAP = {};
