// The services of the family and social reference lists of pupils: grants
// (IServiceBourse), insurance companies (IServiceCompagnieAssurance) and
// mutual insurers (IServiceMutuelle). A deleted grant takes its links to
// pupils and national-import pupils; a deleted insurer or mutual insurer is
// cleared from whoever named it (the companies and the pupils, through
// their services). Each deletion runs in one transaction. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Bourse.h"
#include "school/interfaces/life/ServiceSco_CompagnieAssurance.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_Entreprise.h"
#include "school/interfaces/life/ServiceSco_Mutuelle.h"
#include "school/model/life/TableSco_Bourse.h"
#include "school/model/life/TableSco_CompagnieAssurance.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_Mutuelle.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"

namespace tessaron {

namespace service_bourse {

constexpr auto& Bourses = TableSco<&TBaseXiSco::XiBourse>;
constexpr auto& Assureurs = TableSco<&TBaseXiSco::XiCompagnieAssurance>;
constexpr auto& Mutuelles = TableSco<&TBaseXiSco::XiMutuelle>;

// The grant's links to pupils, then to national-import pupils.
void AvantSuppressionBourse(TAppelDeclare& a) {
  for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(a.Base->XiRelationBourseEleve()),
                               static_cast<TXiClientServeur_*>(a.Base->XiRelationBourseEleveGEP())})
    for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroBourse", a.Numero)) t->Supprimer(n);
}

void AvantSuppressionAssureur(TAppelDeclare& a) {
  const std::vector<uint32_t> L =
      ArticlesDontChampVaut(a.Base->XiEntreprise(), u"NumeroCompagnieAssurance", a.Numero);
  if (!L.empty()) {
    IPtr<IServiceEntreprise> s = ServiceRequis<IServiceEntreprise>(a.Base);
    for (uint32_t n : L) s->ModifierCompagnieAssurance(n, 0);
  }
  const std::vector<uint32_t> LEleves =
      ArticlesDontChampVaut(a.Base->XiEleve(), u"NumeroCompagnieAssurance", a.Numero);
  if (!LEleves.empty())
    LeverSiErreur(ServiceRequis<IServiceEleve>(a.Base)->ModifierCompagnieAssuranceTableau(
        LEleves, 0, OOT_AnnulerSiErreur));
}

void AvantSuppressionMutuelle(TAppelDeclare& a) {
  const std::vector<uint32_t> L =
      ArticlesDontChampVaut(a.Base->XiEleve(), u"NumeroMutuelle", a.Numero);
  if (L.empty()) return;
  IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(a.Base);
  for (uint32_t n : L) s->ModifierMutuelle(n, 0);
}

}  // namespace service_bourse

const TDeclarationService& DeclarationServiceBourse() {
  using enum TypeOperationDeclaree;
  using namespace service_bourse;
  static const TDeclarationService d{
      .Nom = u"TServiceBourse",
      .Interface = IServiceBourse::IID,
      .Table = &Bourses,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSuppressionBourse},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSuppressionBourse}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ABourse",
                 .Table = &Bourses,
                 .Enregistrement = true},
                {.Methode = u"ModifierSurModele",
                 .Parametre = u"ABourse",
                 .Table = &Bourses,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceBourse);

const TDeclarationService& DeclarationServiceCompagnieAssurance() {
  using enum TypeOperationDeclaree;
  using namespace service_bourse;
  static const TDeclarationService d{
      .Nom = u"TServiceCompagnieAssurance",
      .Interface = IServiceCompagnieAssurance::IID,
      .Table = &Assureurs,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSuppressionAssureur},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSuppressionAssureur}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ACompagnieAssurance",
                 .Table = &Assureurs,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCompagnieAssurance);

const TDeclarationService& DeclarationServiceMutuelle() {
  using enum TypeOperationDeclaree;
  using namespace service_bourse;
  static const TDeclarationService d{
      .Nom = u"TServiceMutuelle",
      .Interface = IServiceMutuelle::IID,
      .Table = &Mutuelles,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSuppressionMutuelle},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &AvantSuppressionMutuelle}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMutuelle);

}  // namespace tessaron
