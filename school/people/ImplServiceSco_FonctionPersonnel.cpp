// The staff functions service of a base (IServiceFonctionPersonnel),
// called by the clients and by the initial-record creator of the functions
// table. The predefined functions refuse every change and the deletion
// (the table's article check). A deletion first gives the staff holding
// the function none, through the staff service under OOT_AnnulerSiErreur,
// so that no staff member keeps the number of a function that is gone; a
// refusal undoes the whole deletion. A new genre leaves the holders'
// rights as they are until their function is next set. Rights are checked
// at dispatch; deletions are an administrator's. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_FonctionPersonnel.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_fonction_personnel {

constexpr auto& Fonctions = TableSco<&TBaseXiSco::XiFonctionPersonnel>;

template <class T>
const T& ValeurFonction(const TAppelDeclare& a, const char16_t* ANom) {
  return *static_cast<const T*>(a.Parametre(ANom));
}

void ModifierTousLesChamps(TAppelDeclare& a) {
  TServiceBase::ControlerArticleModifiable(a.Table, a.Numero);
  TypeFonctionPersonnel r = a.Base->XiFonctionPersonnel()->Article(a.Numero);
  r.OrigineCreation = ValeurFonction<TypeOrigineCreationFonctionPersonnel>(a, u"AOrigineCreation");
  r.Nom = ValeurFonction<UString>(a, u"ANom");
  r.GenreFonction = ValeurFonction<TypeGenreFonctionPersonnel>(a, u"AGenreFonction");
  a.Base->XiFonctionPersonnel()->Modifier(a.Numero, r);
}

void LibererFonction(TAppelDeclare& a) {
  if (auto l = ArticlesDontChampVaut(a.Base->XiPersonnel(), u"NumeroFonction", a.Numero);
      !l.empty())
    ServiceRequis<IServicePersonnel>(a.Base)->ModifierFonctionTableau(l, 0, OOT_AnnulerSiErreur);
}

}  // namespace service_fonction_personnel

const TDeclarationService& DeclarationServiceFonctionPersonnel() {
  using enum TypeOperationDeclaree;
  using namespace service_fonction_personnel;
  static const TDeclarationService d{
      .Nom = u"TServiceFonctionPersonnel",
      .Interface = IServiceFonctionPersonnel::IID,
      .Table = &Fonctions,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierTousLesChamps",
                      .Genre = Modification,
                      .Remplacer = &ModifierTousLesChamps},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"ModifierGenre",
                      .Genre = Modification,
                      .Champ = u"GenreFonction"},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererFonction},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererFonction}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceFonctionPersonnel);

}  // namespace tessaron
