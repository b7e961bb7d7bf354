// The skeleton manager: the rebuild of the skeleton and the answer to a
// download request with its fallbacks to the complete stream.
#include "school/files/GestionSqueletteNetBase.h"

#include "database/NetBase.h"
#include "database/SqueletteNetFichier.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/files/FluxCompletBase.h"

namespace tessaron {

TS_RESOURCESTRING(RS_TraceTaillesEmpreintesDifferentes,
                  u"Tailles empreintes client et serveur différentes");
TS_RESOURCESTRING(RS_TraceExceptionFluxMinimal, u"Exception FabriquerFluxMinimal : ");
TS_RESOURCESTRING(RS_ErrSqueletteImpossible, u"ERR: Squelette de la base impossible : ");

namespace {

void JournaliserSquelette(const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"TRACE", 2, AMessage);
}

void TracerFluxMinimal(TTraceFluxMinimal* ATrace, const UString& ALigne) {
  if (ATrace) ATrace->push_back(ALigne);
}

}  // namespace

TGestionSqueletteNetBase::TGestionSqueletteNetBase(TNetBase* ANetBase,
                                                   IPtr<IDecoupeurDonneesBrutes> ADecoupeur)
    : TObjetInterfacable(true), FNetBase(ANetBase), FDecoupeur(std::move(ADecoupeur)) {
  if (!FDecoupeur)
    FDecoupeur = Nouveau<TDecoupeurDonneesBrutesStandard>(
        TDecoupeurDonneesBrutesStandard::KTailleBlocServeur);
}

TGestionSqueletteNetBase::~TGestionSqueletteNetBase() = default;

void TGestionSqueletteNetBase::ReconstruireSquelette() {
  FSquelette.reset();
  try {
    TNetFormatterPossede LFormateur = FormateurFichierBase(FNetBase);
    FSquelette = ConstruireSquelette(LFormateur.get(), FDecoupeur.get());
  } catch (const std::exception& e) {
    FSquelette.reset();
    JournaliserSquelette(Charger(RS_ErrSqueletteImpossible) + MessageDe(e));
  }
}

bool TGestionSqueletteNetBase::FabriquerFluxMinimal(const std::vector<uint8_t>& AEmpreintes,
                                                    const std::vector<UString>& ANomsDonnees,
                                                    TStream& AReponse, TTraceFluxMinimal* ATrace) {
  TMemoryStream LMessage(AEmpreintes);
  auto LLecteur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LMessage);
  // Read against the skeleton: what the client's bytes make allocate stays
  // within the skeleton's size, whatever counts they announce.
  uint32_t LTailleEmpreinte = 0;
  const TypeTableauEmpreintesElementSquelette LClient =
      TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(LLecteur.get(), LTailleEmpreinte,
                                                              FSquelette.get());
  if (LTailleEmpreinte != 0 && LTailleEmpreinte != FSquelette->FTailleEmpreinte) {
    TracerFluxMinimal(ATrace, Charger(RS_TraceTaillesEmpreintesDifferentes));
    return false;
  }
  if (LClient.empty()) return false;
  TNetFormatterPossede LFichier = FormateurFichierBase(FNetBase);
  TStream* LFluxFichier = LFichier->GetFlux();
  const int64_t LPosition = LFluxFichier->GetPosition();
  struct TRemettre {
    TStream* f;
    int64_t p;
    ~TRemettre() {
      try {
        f->SetPosition(p);
      } catch (const std::exception&) {
      }
    }
  } LRemettre{LFluxFichier, LPosition};
  TMemoryStream LEntete;
  EcrireDepuisSquelette(LFichier.get(), *FSquelette, &LEntete, ANomsDonnees, ES_EntetesSeuls);
  auto LDestination = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AReponse);
  return TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(LDestination.get(), LFichier.get(),
                                                               ATrace, LEntete.Octets(),
                                                               ANomsDonnees, LClient, *FSquelette);
}

void TGestionSqueletteNetBase::FabriquerFlux(const std::vector<uint8_t>& AEmpreintes,
                                             const std::vector<UString>& ANomsDonnees,
                                             std::vector<uint8_t>& AReponse,
                                             TTraceFluxMinimal* ATrace, bool& AFluxComplet) {
  TMemoryStream LReponse;
  bool LComplet = !FSquelette || AEmpreintes.empty();
  if (!LComplet) {
    try {
      LComplet = !FabriquerFluxMinimal(AEmpreintes, ANomsDonnees, LReponse, ATrace);
    } catch (const Exception& e) {
      TracerFluxMinimal(ATrace, Charger(RS_TraceExceptionFluxMinimal) + e.Message());
      JournaliserSquelette(Charger(RS_TraceExceptionFluxMinimal) + e.Message());
      LComplet = true;
    }
  }
  if (LComplet) {
    LReponse.Clear();
    EcrireFluxCompletBase(FNetBase, ANomsDonnees, &LReponse);
  }
  const auto& LOctets = LReponse.Octets();
  AReponse.assign(LOctets.begin(), LOctets.begin() + LReponse.GetSize());
  AFluxComplet = LComplet;
}

}  // namespace tessaron
