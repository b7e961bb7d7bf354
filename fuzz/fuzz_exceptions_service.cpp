// Fuzz target: the content of a service exception as a reply brings it. The
// first byte chooses one of the services' exception classes; its name is
// written as the stream's class, followed by the other bytes as the
// exception's content, and the exception is read back with a serialisation
// context that holds a base's courses, class parts and groups tables. A read
// may fail with the system's exceptions; it must never crash, leak, overrun
// nor allocate from a count the bytes cannot hold, and an exception read is
// written and read again as the same class with the same message.
#include <cstdint>
#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "database/NetXi.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"

using namespace tessaron;

namespace {

constexpr const char16_t* KClasses[] = {
    u"EExceptionSerialisable",
    u"EArgumentInvalide",
    u"EContenuArticleAvecRefInvalide",
    u"EReferenceInvalide",
    u"EEtapeRefusee",
    u"EOperationNonApplicable",
    u"EErreurAnormale",
    u"EAmenagementDomaineFerie",
    u"ERessourceRefuseeDansCours",
    u"EDomaineRefusePourCours",
    u"EDomaineVerrouilleSubstitut",
    u"EErreurPoseSubstitut",
    u"EErreurPoseSubstitutGeneral",
    u"EErreurPoseSubstitutFairePlace",
    u"EErreurPoseSubstitutHorsDomaineCours",
    u"EErreurDeplacerSolidairementPoseSubstituts",
    u"EErreurPoseSubstitutSansRessource",
    u"EErreurSuppressionClasseAvecNotes",
    u"EErreurDatesIncoherentes",
    u"EErreurSansClasse",
    u"EErreurClasse",
    u"EErreurCoursAnnulablesBloquants",
    u"EErreurCoursSubstitutsBloquants",
    u"EErreurNote",
    u"EErreurSuppressionGroupeAvecNotes",
    u"EErreurSuppressionGroupeNonAncien",
    u"EErreurSuppressionMatiereAvecNotes",
    u"EErreurSuppressionPartiesAvecNotes",
    u"EErreurSuppressionPartiesSystem",
    u"EErreurRencontre",
    u"EErreurCoursHistorique",
    u"ERepartitionCoursComplexe",
    u"ENommageRessource",
    u"EErreurComposanteGroupe",
    u"EErreurGroupeComposanteMauvaisGenre",
    u"EErreurGroupeComposanteDansGroupe",
    u"EErreurGroupeComposanteLieeGroupe",
    u"EErreurGroupeComposanteIncompatibleGAEV",
    u"EErreurGroupeComposanteDuplicationGroupe",
    u"EErreurGroupeComposanteCoursNormaux",
    u"EErreurGroupeComposanteCoursHistorique",
    u"EErreurGroupeComposanteSubstituts",
    u"EErreurGroupeComposanteNotes",
    u"EErreurGroupeComposanteEvaluations",
    u"EErreurGroupeComposanteStages",
    u"EErreurLienParties",
    u"EErreurLienPartiesMemePartie",
    u"EErreurLienPartiespasMemeClasse",
    u"EErreurLienPartiesGAEV",
    u"EErreurLienPartiesGroupeCommun",
    u"EErreurLienPartiesCours",
    u"EErreurLienPartiesCoursNormauxCommuns",
    u"EErreurLienPartiesCoursNormauxSimultanes",
    u"EErreurLienPartiesCoursSubstitutsCommuns",
    u"EErreurLienPartiesCoursSubstitutsSimultanes",
    u"EErreurSuppressionLienPartiesGAEV",
    u"EErreurLienPartiesObligatoireSansGAEV",
    u"EErreurLienPartiesInexistants",
    u"EErreurLienPartiesAsymetrique",
    u"EErreurLienPartiesTropLiens",
    u"EErreurLienDefautPartie",
};

// The stored form of a table, only for its name.
template <class T>
class TNetFuzz : public TNetXi {
 public:
  TS_CLASSE(TNetFuzz, TNetXi)
  TNetFuzz(const char16_t* ANom, TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, ANom, ATable) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<T>();
  }
  void ConvertirEnMemoire(const void*, void*, IPtr<IErreur>&, int32_t) override {}
  void ConvertirEnStockage(const void*, void*, IPtr<IErreur>&, uint32_t, int32_t) override {}
  void EnregistrerModification(int32_t, uint32_t) override {}
};

// A base with two courses (Idents 1 and 2) and the context that names its
// courses, class parts and groups tables, made once.
struct TEnvironnement {
  TEnvironnement() {
    for (int i = 0; i < 2; ++i) {
      TypeCours c = Base.CoursValide();
      Base->XiCours()->CreerArticle(c);
    }
    Stockage = Nouveau<TNetFuzz<TypeCours>>(u"COURS", Base->XiCours());
    Parties = Nouveau<TNetFuzz<TypePartieDeClasse>>(u"PARTIES", Base->XiPartieDeClasse());
    Groupes = Nouveau<TNetFuzz<TypeGroupe>>(u"GROUPES", Base->XiGroupe());
    Contexte = Nouveau<TContexteSerialisation>();
    Contexte->SetObjet(u"COURS", Stockage.get());
    Contexte->SetObjet(u"PARTIES", Parties.get());
    Contexte->SetObjet(u"GROUPES", Groupes.get());
  }
  ~TEnvironnement() {
    Contexte = nullptr;
    Stockage = nullptr;
    Parties = nullptr;
    Groupes = nullptr;
  }
  TBaseScoEssai Base;
  IPtr<TNetFuzz<TypeCours>> Stockage;
  IPtr<TNetFuzz<TypePartieDeClasse>> Parties;
  IPtr<TNetFuzz<TypeGroupe>> Groupes;
  IPtr<IContexteSerialisation> Contexte;
};

TEnvironnement& Environnement() {
  static TEnvironnement LEnvironnement;
  return LEnvironnement;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TEnvironnement& e = Environnement();
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->SetContexte(e.Contexte);
  f->EcrireString(KClasses[AOctets[0] % std::size(KClasses)]);
  if (ATaille > 1) LFlux.WriteBuffer(AOctets + 1, static_cast<int32_t>(ATaille - 1));
  LFlux.Seek(0, soBeginning);
  std::unique_ptr<EExceptionSerialisable> LLue;
  try {
    LLue = LireException(f.get(), TFSTout::Instance());
  } catch (const Exception&) {
    return 0;
  }
  if (!LLue) return 0;
  TMemoryStream LCopie;
  auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LCopie);
  g->SetContexte(e.Contexte);
  g->EcrireObjet(static_cast<IFSTout*>(LLue.get()), TFSTout::Instance());
  LCopie.Seek(0, soBeginning);
  const std::unique_ptr<EExceptionSerialisable> LRelue =
      LireException(g.get(), TFSTout::Instance());
  if (!LRelue) std::abort();
  const EExceptionSerialisable &a = *LLue, &b = *LRelue;
  if (typeid(a) != typeid(b) || a.Message() != b.Message()) std::abort();
  return 0;
}
