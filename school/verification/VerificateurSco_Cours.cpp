// The course verifier: its own corrector (the label cleared), its article
// rules and the two table rules over the whole timetable
// (SuperpositionCours.h), in the order they run on each course.
#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/VerificateurCoursPere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/SuperpositionCours.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {
namespace verification_cours {

// Rule 28: each room group of a father as many times as its sons need it at
// once; the check and its repair are the engine's.
class TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FRegle.emplace(FBaseSco);
    std::vector<UString> LErreurs;
    if (!FRegle->Tester(ANumeroArticle, &LErreurs)) return;
    UString LTexte;
    for (const UString& e : LErreurs) LTexte += (LTexte.empty() ? u"" : u"\r\n") + e;
    AErreur = GenerationErreurStandard(LTexte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!FRegle) FRegle.emplace(FBaseSco);
    bool LArret = false;
    const UString LTexte =
        FRegle->Corriger(ANumeroArticle, int32_t(AOptions.NbCorrections), LArret);
    if (!LTexte.empty()) AErreur = Nouveau<TErreur>(LTexte);
    if (LArret) {
      AOptions.Continuer = false;
      AOptions.SetInterrompu(true);
    }
  }

 private:
  std::optional<::tessaron::TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere> FRegle;
};

}  // namespace verification_cours

namespace {

const TDeclarationVerificateur& VerificateurCours() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCours",
      u"TXiCours",
      {Modification(u"NumeroLibelle")},
      {&FabriquerVerification<TVerificateurDomaineFrequence>,
       &FabriquerVerification<TVerificateurSuperposition>,
       &FabriquerVerification<
           verification_cours::TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCours);

}  // namespace

}  // namespace tessaron
