// stub
var WSPublicationServeur = {};
