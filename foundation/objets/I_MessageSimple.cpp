// Simple-message handlers.
#include "foundation/objets/I_MessageSimple.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

TPileGestionMessageSimple::TPileGestionMessageSimple(const IPtr<IGestionMessageSimple>& APremier)
    : TObjetInterfacable(true) {
  if (APremier) FPile.push_back(APremier);
}

int32_t TPileGestionMessageSimple::AfficherMessageSimple(bool AAfficher, const UString& AMessage,
                                                         const UString& ATitre, int32_t AGenre,
                                                         uint16_t ABoutons, void* AControle,
                                                         bool AElargir, bool ALibererApresUsage) {
  if (FPile.empty()) return IDYES;
  IPtr<IGestionMessageSimple> LHaut = FPile.back();  // kept alive if it pops itself
  return LHaut->AfficherMessageSimple(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle,
                                      AElargir, ALibererApresUsage);
}

int32_t TPileGestionMessageSimple::AfficherMessageTemporise(const UString& AMessage,
                                                            const UString& ATitre, int32_t ANombre1,
                                                            int32_t ANombre2, int32_t ANombre3,
                                                            int32_t ANombre4) {
  if (FPile.empty()) return 0;
  IPtr<IGestionMessageSimple> LHaut = FPile.back();
  return LHaut->AfficherMessageTemporise(AMessage, ATitre, ANombre1, ANombre2, ANombre3, ANombre4);
}

void TPileGestionMessageSimple::Empiler(const IPtr<IGestionMessageSimple>& AGestion) {
  FPile.push_back(AGestion);
}

void TPileGestionMessageSimple::Depiler() {
  if (!FPile.empty()) FPile.pop_back();
}

TGestionMessageSimpleCallback::TGestionMessageSimpleCallback(
    TFonctionMessage AFonction, bool AEstInteractif, TFonctionMessageTemporise AFonctionTemporise)
    : TObjetInterfacable(true),
      FFonction(std::move(AFonction)),
      FEstInteractif(AEstInteractif),
      FFonctionTemporise(std::move(AFonctionTemporise)) {}

int32_t TGestionMessageSimpleCallback::AfficherMessageSimple(bool, const UString& AMessage,
                                                             const UString& ATitre, int32_t AGenre,
                                                             uint16_t, void*, bool, bool) {
  return FFonction ? FFonction(AMessage, ATitre, AGenre) : IDYES;
}

int32_t TGestionMessageSimpleCallback::AfficherMessageTemporise(const UString& AMessage,
                                                                const UString& ATitre,
                                                                int32_t ADelai, int32_t, int32_t,
                                                                int32_t) {
  if (FFonctionTemporise) FFonctionTemporise(AMessage, ATitre, ADelai);
  return 0;
}

IPtr<IPileGestionMessageSimple> HandlerMessagesCourant() {
  if (!EstThreadPrincipal()) return nullptr;
  return Supports<IPileGestionMessageSimple>(
      TSingletonDictionnaireExtensions::GetExtension(IPileGestionMessageSimple::IID));
}

namespace {
int32_t Afficher(const UString& AMessage, const UString& ATitre, int32_t AGenre,
                 uint16_t ABoutons) {
  IPtr<IPileGestionMessageSimple> LGestion = HandlerMessagesCourant();
  if (!LGestion) return IDYES;
  return LGestion->AfficherMessageSimple(true, AMessage, ATitre, AGenre, ABoutons, nullptr, false,
                                         true);
}
}  // namespace

int32_t QuestionSimple(const UString& AMessage, const UString& ATitre) {
  return Afficher(AMessage, ATitre, 1, 3);
}
int32_t MessageSimple(const UString& AMessage, const UString& ATitre) {
  return Afficher(AMessage, ATitre, 0, 8);
}
int32_t MessageSimpleSansTitre(const UString& AMessage) {
  return Afficher(AMessage, UString(), 3, 8);
}
int32_t MessageSimpleAvecTitre(const UString& AMessage, const UString& ATitre) {
  return Afficher(AMessage, ATitre, 3, 8);
}

int32_t MessageSimpleTemporise(const UString& AMessage, const UString& ATitre, int32_t ANombre1,
                               int32_t ANombre2, int32_t ANombre3, int32_t ANombre4) {
  IPtr<IPileGestionMessageSimple> LGestion = HandlerMessagesCourant();
  if (!LGestion) return IDYES;
  return LGestion->AfficherMessageTemporise(AMessage, ATitre, ANombre1, ANombre2, ANombre3,
                                            ANombre4);
}

}  // namespace tessaron
