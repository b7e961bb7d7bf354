// The report book's correspondences of a base
// (IServiceCorrespondanceLivretScolaire), called in process by the base's
// patchers and the report book's screens: creation, deletion, the
// correspondences rebuilt for pupils and services (CreerSupprimer) and
// those of a class's pupils for a stream's meta-subjects. The pupil's
// operation and the rest of the interface come with the report book's
// services. Main thread only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

namespace service_correspondance_livret {

class TMethodesCorrespondance : public TObjetInterfacable,
                                public TNonApplicable_IServiceCorrespondanceLivretScolaire {
 public:
  TS_CLASSE(TMethodesCorrespondance, TObjetInterfacable)
  TS_INTERFACES(IServiceCorrespondanceLivretScolaire)
  explicit TMethodesCorrespondance(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void CreerSupprimer(std::span<const uint32_t> ATableauServicesPourSuppression,
                      uint32_t ANumeroMetaMatiere, const TypeGenreEnseignement& AGenreEnseignement,
                      std::span<const uint32_t> ATableauServicesPourCreation,
                      std::span<const uint32_t> ATableauEleves) override;
  void CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t ANumeroFiliere, uint32_t ANumeroClasse,
      std::span<const uint32_t> ATableauMetaMatieres) override;

 private:
  TBaseXiSco* FBase;
};

void TMethodesCorrespondance::CreerSupprimer(std::span<const uint32_t> ASuppression, uint32_t AMeta,
                                             const TypeGenreEnseignement& AGenre,
                                             std::span<const uint32_t> ACreation,
                                             std::span<const uint32_t> AEleves) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  auto* t = FBase->XiCorrespondanceLivretScolaire();
  const std::set<uint32_t> LEleves(AEleves.begin(), AEleves.end());
  const std::set<uint32_t> LServices(ASuppression.begin(), ASuppression.end());
  auto DeCeGenre = [&](const TypeCorrespondanceLivretScolaire& c) {
    return c.NumeroMetaMatiere == AMeta && c.GenreEnseignement == AGenre;
  };
  std::vector<uint32_t> LASupprimer;
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeCorrespondanceLivretScolaire& c = t->Article(n);
    if (DeCeGenre(c) && LEleves.contains(c.NumeroEleve) && LServices.contains(c.NumeroService))
      LASupprimer.push_back(n);
  }
  IPtr<IServiceCorrespondanceLivretScolaire> s =
      ServiceRequis<IServiceCorrespondanceLivretScolaire>(FBase);
  if (!LASupprimer.empty()) s->SupprimerTableau(LASupprimer, OOT_AnnulerSiErreur);
  for (uint32_t e : AEleves) {
    std::set<uint32_t> LACreer(ACreation.begin(), ACreation.end());
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeCorrespondanceLivretScolaire& c = t->Article(n);
      if (DeCeGenre(c) && c.NumeroEleve == e) LACreer.erase(c.NumeroService);
    }
    uint32_t n = 0;
    for (uint32_t v : LACreer) s->Creer(AMeta, AGenre, v, e, n);
  }
  LPortee.Valider();
}

void TMethodesCorrespondance::CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
    uint32_t ANumeroFiliere, uint32_t ANumeroClasse,
    std::span<const uint32_t> ATableauMetaMatieres) {
  TypeTableauNumeros LEleves;
  const IParametresAnnee* an = FBase->ParametresAnnee();
  FBase->RequetesEleve()->ElevesDeClasse(ANumeroClasse, false, an->GetPremiereDate(),
                                         an->GetDerniereDate(), LEleves);
  IPtr<IServiceCorrespondanceLivretScolaire> s =
      ServiceRequis<IServiceCorrespondanceLivretScolaire>(FBase);
  for (uint32_t e : LEleves)
    s->CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
        ANumeroFiliere, e, ANumeroClasse, ATableauMetaMatieres);
}

TXiClientServeur_* Correspondances(TBaseXiSco* b) {
  return b->XiCorrespondanceLivretScolaire();
}

}  // namespace service_correspondance_livret

const TDeclarationService& DeclarationServiceCorrespondanceLivretScolaire() {
  using enum TypeOperationDeclaree;
  using namespace service_correspondance_livret;
  static const TDeclarationService d{
      .Nom = u"TServiceCorrespondanceLivretScolaire",
      .Interface = IServiceCorrespondanceLivretScolaire::IID,
      .Table = &Correspondances,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesCorrespondance>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCorrespondanceLivretScolaire);

}  // namespace tessaron
