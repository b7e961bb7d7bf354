// The verifiers of the letters and SMS sent, the letter types, the import
// reports, the signatures and the publication categories: a lost file,
// model or header is cleared; a letter or SMS whose recipient or target no
// longer exists in the table of its kind is deleted.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_NumeroDestinataireIncorrect, u"NumeroDestinataire incorrect");
TS_RESOURCESTRING(RS_NumeroCibleIncorrect, u"NumeroCible incorrect");

namespace verification_communication {

// A person of a kind (TypeGenreIndividu's ordinal) and a number.
struct TIndividuDeMessage {
  int64_t Genre;
  uint32_t Numero;
};

// The person a letter or SMS names exists in the table of its kind. 0
// names nobody; a kind without table (GI_Academie) or outside the
// enumeration cannot be checked, and passes.
class TVerificationIndividuDeMessage : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificationIndividuDeMessage, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const void* r = FXiObj->Enregistrement(n);
    if (!r || !FBaseXi->GenresAssoc()) return;
    const TIndividuDeMessage i = Individu(r);
    if (i.Numero == 0) return;
    TXiClientServeur_* t = FBaseXi->GenresAssoc()->Table(InfoType<TypeGenreIndividu>(), i.Genre);
    if (t && !t->ArticleExiste(i.Numero)) AErreur = GenerationErreurStandard(Texte(), n);
  }

 protected:
  virtual TIndividuDeMessage Individu(const void* AEnregistrement) const = 0;
  virtual UString Texte() const = 0;
};

#define TS_REGLE_INDIVIDU(TNom, TRecord, AGenre, ANumero, ATexte)             \
  class TNom : public TVerificationIndividuDeMessage {                        \
   public:                                                                    \
    TS_CLASSE(TNom, TVerificationIndividuDeMessage)                           \
                                                                              \
   protected:                                                                 \
    TIndividuDeMessage Individu(const void* AEnregistrement) const override { \
      const auto& r = *static_cast<const TRecord*>(AEnregistrement);          \
      return {AGenre, r.ANumero};                                             \
    }                                                                         \
    UString Texte() const override { return Charger(ATexte); }                \
  }

// The kinds of a letter are held as their enumeration; an SMS holds them
// in a 32-bit integer whose low byte the table reads.
TS_REGLE_INDIVIDU(TVerificateurDestinataireDeLettreEnvoyee, TypeLettreEnvoyee,
                  static_cast<int64_t>(r.GenreDestinataire), NumeroDestinataire,
                  RS_NumeroDestinataireIncorrect);
TS_REGLE_INDIVIDU(TVerificateurCibleDeLettreEnvoyee, TypeLettreEnvoyee,
                  static_cast<int64_t>(r.GenreCible), NumeroCible, RS_NumeroCibleIncorrect);
TS_REGLE_INDIVIDU(TVerificateurDestinataireDeSMSEnvoye, TypeSMSEnvoyeCP,
                  static_cast<int64_t>(r._GenreDestinataire & 0xFF), NumeroDestinataire,
                  RS_NumeroDestinataireIncorrect);
TS_REGLE_INDIVIDU(TVerificateurCibleDeSMSEnvoye, TypeSMSEnvoyeCP,
                  static_cast<int64_t>(r._GenreCible & 0xFF), NumeroCible, RS_NumeroCibleIncorrect);

#undef TS_REGLE_INDIVIDU

}  // namespace verification_communication

namespace {

using namespace verification_communication;

TS_VERIFICATEUR(LettreEnvoyeeCP,
                (std::vector<TCorrecteurDeclare>{Modification(u"NumeroFichierExterne"),
                                                 Modification(u"NumeroLettreType"),
                                                 Modification(u"NumeroEntete")}),
                &FabriquerVerification<TVerificateurDestinataireDeLettreEnvoyee>,
                &FabriquerVerification<TVerificateurCibleDeLettreEnvoyee>);
TS_VERIFICATEUR(LettreTypeCP,
                (std::vector<TCorrecteurDeclare>{Modification(u"IdentLettreTypeSuivante"),
                                                 Modification(u"NumeroFichierExterne"),
                                                 Modification(u"NumeroEntete")}));
TS_VERIFICATEUR(RapportDImport,
                (std::vector<TCorrecteurDeclare>{Modification(u"NumeroFichierExterne")}));
TS_VERIFICATEUR(SignatureCP, {});
TS_VERIFICATEUR(SMSEnvoyeCP, (std::vector<TCorrecteurDeclare>{Modification(u"NumeroSMSType")}),
                &FabriquerVerification<TVerificateurDestinataireDeSMSEnvoye>,
                &FabriquerVerification<TVerificateurCibleDeSMSEnvoye>);
TS_VERIFICATEUR(InternetCategorie,
                (std::vector<TCorrecteurDeclare>{Modification(u"NumeroFichierExterne")}));

}  // namespace

}  // namespace tessaron
