// The pupils' report-book records per level
// (IServiceInfosLivretScolaireEleve): creation, the head teacher's opinion
// (one record or an array) and the comment set, deletion.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_InfosLivretScolaireEleve.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

namespace service_infos_livret {

// No method body is written here: the service is described as data. Each operation row names a
// method, its kind and, where needed, the field it writes; each link row names a parameter and the
// table its number is checked against. Infos is the table the operations act on, while the other
// three serve only the link checks.
constexpr auto& Infos = TableSco<&TBaseXiSco::XiInfosLivretScolaireEleve>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& Avis = TableSco<&TBaseXiSco::XiAvisChefDEtablissement>;

}  // namespace service_infos_livret

const TDeclarationService& DeclarationServiceInfosLivretScolaireEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_infos_livret;
  // The field is spelt "Detablissement" but the parameters "DEtablissement", so the names do not
  // match by themselves: the creation maps one onto the other and both opinion setters name the
  // field explicitly.
  constexpr const char16_t* KAvis = u"NumeroAvisChefDetablissement";
  // Rows are tied together by text alone, so a method renamed in Operations must be renamed in
  // Liens too; the compiler does not notice a mismatch. With ZeroOuExistant an opinion number of 0
  // passes, while 7 passes only if Avis holds record 7. ModifierCommentaire gives no Champ, as its
  // name gives the field.
  static const TDeclarationService d{
      .Nom = u"TServiceInfosLivretScolaireEleve",
      .Interface = IServiceInfosLivretScolaireEleve::IID,
      .Table = &Infos,
      .Operations = {{.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANumeroAvisChefDEtablissement", KAvis}}},
                     {.Methode = u"ModifierAvisChefDEtablissement",
                      .Genre = Modification,
                      .Champ = KAvis},
                     {.Methode = u"ModifierAvisChefDEtablissementTableau",
                      .Genre = Modification,
                      .Champ = KAvis,
                      .Tableau = true},
                     {.Methode = u"ModifierCommentaire", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves},
                {u"Creer", u"ANumeroNiveau", &Niveaux},
                {u"Creer", u"ANumeroAvisChefDEtablissement", &Avis,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierAvisChefDEtablissement", u"ANumeroAvisChefDEtablissement", &Avis,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierAvisChefDEtablissementTableau", u"ANumeroAvisChefDEtablissement",
                 &Avis}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInfosLivretScolaireEleve);

}  // namespace tessaron
