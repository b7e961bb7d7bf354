// The web-publication settings' service of a base
// (IServicePublicationSurInternet). A node's value, rank and published flag
// each keep a default beside the current one: set with the user's flag, the
// current one changes and the default stays; without it, both take the new
// value (a new default, which also replaces what the user had set); setting
// what is already there writes nothing. A node with children is refused
// deletion (they would point at nothing). Values are stored as given and
// never traced. No operation opens a transaction of its own. Main thread
// only.
#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_PublicationSurInternet.h"
#include "school/model/life/TablesScoInternet.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NoeudPublicationAvecFils,
                  u"Suppression impossible : ce paramètre de publication a des paramètres fils");

namespace service_publication_sur_internet {

constexpr auto& Noeuds = TableSco<&TBaseXiSco::XiPublicationSurInternet>;

TypePublicationSurInternet& Noeud(TAppelDeclare& a) {
  return *static_cast<TypePublicationSurInternet*>(a.Enregistrement);
}

void DefautsDeCreation(TAppelDeclare& a) {
  TypePublicationSurInternet& r = Noeud(a);
  r.ValeurParDefaut = r.Valeur;
  r.RangParDefaut = r.Rang;
  r.PublieParDefaut = r.Publie;
  r.ValeurModifie = r.RangModifie = r.PublieModifie = false;
}

// One of (current, default, flag) given AValeur: nothing when it is already
// the user's value, or both current and default without the flag; else the
// current value, the default too without the flag, and the flag. Whether it
// is to be written.
template <class T>
bool Changer(T& ACourant, T& ADefaut, bool& AModifie, const T& AValeur, bool AParUtilisateur) {
  if (ACourant == AValeur && (AParUtilisateur || ADefaut == AValeur)) return false;
  ACourant = AValeur;
  if (!AParUtilisateur) ADefaut = AValeur;
  AModifie = AParUtilisateur;
  return true;
}

template <class F>
void Reecrire(TAppelDeclare& a, F&& AChanger) {
  TXiPublicationSurInternet* t = a.Base->XiPublicationSurInternet();
  TypePublicationSurInternet r;
  t->LireExistant(a.Numero, r);
  if (!AChanger(r)) {
    a.Ignorer = true;
    return;
  }
  t->Modifier(a.Numero, r);
}

void ModifierValeur(TAppelDeclare& a) {
  Reecrire(a, [&](TypePublicationSurInternet& r) {
    return Changer(r.Valeur, r.ValeurParDefaut, r.ValeurModifie, Parametre<UString>(a, u"AValeur"),
                   Parametre<bool>(a, u"AValeurModifie"));
  });
}

void ModifierRang(TAppelDeclare& a) {
  Reecrire(a, [&](TypePublicationSurInternet& r) {
    return Changer(r.Rang, r.RangParDefaut, r.RangModifie,
                   Parametre<uint32_t>(a, u"ARangPublication"),
                   Parametre<bool>(a, u"ARangModifie"));
  });
}

void ModifierPublie(TAppelDeclare& a) {
  Reecrire(a, [&](TypePublicationSurInternet& r) {
    return Changer(r.Publie, r.PublieParDefaut, r.PublieModifie, Parametre<bool>(a, u"APublie"),
                   Parametre<bool>(a, u"APublieModifie"));
  });
}

void ModifierIndice(TAppelDeclare& a) {
  Reecrire(a, [&](TypePublicationSurInternet& r) {
    const uint32_t i = Parametre<uint32_t>(a, u"AIndice");
    if (r.Indice == i) return false;
    r.Indice = i;
    return true;
  });
}

// Its children name it by Ident; a node its own parent is no child.
void RefuserNoeudAvecFils(TAppelDeclare& a) {
  TXiPublicationSurInternet* t = a.Base->XiPublicationSurInternet();
  for (uint32_t n : ArticlesDontChampVaut(t, u"IdentPere", t->GetIdent(a.Numero)))
    if (n != a.Numero) throw EInvalidOperation(Charger(RS_NoeudPublicationAvecFils));
}

}  // namespace service_publication_sur_internet

const TDeclarationService& DeclarationServicePublicationSurInternet() {
  using namespace service_publication_sur_internet;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServicePublicationSurInternet",
      .Interface = IServicePublicationSurInternet::IID,
      .Table = &Noeuds,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"ARangPublication", u"Rang"}},
            .Avant = &DefautsDeCreation},
           {.Methode = u"Modifier", .Genre = ModificationSurModele},
           {.Methode = u"ModifierValeur", .Genre = Modification, .Remplacer = &ModifierValeur},
           {.Methode = u"ModifierRang", .Genre = Modification, .Remplacer = &ModifierRang},
           {.Methode = u"ModifierIndice", .Genre = Modification, .Remplacer = &ModifierIndice},
           {.Methode = u"ModifierPublie", .Genre = Modification, .Remplacer = &ModifierPublie},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &RefuserNoeudAvecFils}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePublicationSurInternet);

}  // namespace tessaron
