var produitX = 1;
