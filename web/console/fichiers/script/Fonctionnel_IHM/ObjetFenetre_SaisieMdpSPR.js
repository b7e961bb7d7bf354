// stub
var ObjetFenetre_SaisieMdpSPR = {};
