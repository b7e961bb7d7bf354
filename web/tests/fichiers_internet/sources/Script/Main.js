/* Script principal de la console */
var Console = {
  // Ouvre la page d'accueil
  ouvrir: function (aPage) {
    assert(aPage !== undefined, 'page attendue');
    /*[IF DEBUG]*/
    console.log('ouverture ' + aPage);
    /*[ENDIF DEBUG]*/
    return aPage.length > 0 ? aPage : 'accueil';
  }
};
