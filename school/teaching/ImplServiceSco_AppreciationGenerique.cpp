// The bank of ready-made appraisal texts (IServiceAppreciationGenerique):
// unique per family, teacher and text; the family required, the teacher 0
// for a shared text. A teacher's connection writes its own texts whatever
// teacher it names; an administrator names any. The deletion's forcing flag
// changes nothing.
#include "school/base/BaseXiSco.h"
#include "school/frame/AuteurRequete.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_AppreciationGenerique.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace service_appreciation_generique {

constexpr auto& AppreciationsGeneriques = TableSco<&TBaseXiSco::XiAppreciationGenerique>;
constexpr auto& Familles = TableSco<&TBaseXiSco::XiFamilleGenerique>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

void ImposerProfesseur(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TypeAppreciationGenerique*>(AAppel.Enregistrement);
  r.NumeroProfesseur = ProfesseurDeLAppel(AAppel.Base, r.NumeroProfesseur);
}

}  // namespace service_appreciation_generique

const TDeclarationService& DeclarationServiceAppreciationGenerique() {
  using namespace service_appreciation_generique;
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  static const TDeclarationService d{
      .Nom = u"TServiceAppreciationGenerique",
      .Interface = IServiceAppreciationGenerique::IID,
      .Table = &AppreciationsGeneriques,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &ImposerProfesseur},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &ImposerProfesseur},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroFamilleGenerique", &Familles, Existant},
                {u"Creer", u"ANumeroProfesseur", &Professeurs, ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAppreciationGenerique);

}  // namespace tessaron
