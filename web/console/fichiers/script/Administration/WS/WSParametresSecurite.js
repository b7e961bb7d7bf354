// stub
var WSParametresSecurite = {};
