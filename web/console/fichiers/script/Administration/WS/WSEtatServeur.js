// stub
var WSEtatServeur = {};
