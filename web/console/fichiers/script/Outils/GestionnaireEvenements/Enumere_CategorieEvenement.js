// stub
var Enumere_CategorieEvenement = {};
