// stub
var ObjetFenetre_ParamGrilleHoraireSco = {};
