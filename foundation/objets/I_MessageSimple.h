// Simple messages: the server hands them to the message handlers registered
// by the application (the console shows them; a service answers alone). The
// handler stack is found in the service locator, on the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// The platform's code of the "yes" button, the answer when nobody shows.
inline constexpr int32_t IDYES = 6;

struct IGestionMessageSimple : public virtual IInterface {
  TS_INTERFACE(IGestionMessageSimple, "{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}");
  // AGenre: 0 and 3 information, 1 question, 4 the mascot's message, others a
  // message under its title. AControle: an optional control shown inside the
  // message (opaque here). Returns the button chosen.
  virtual int32_t AfficherMessageSimple(bool AAfficher, const UString& AMessage,
                                        const UString& ATitre, int32_t AGenre, uint16_t ABoutons,
                                        void* AControle, bool AElargir,
                                        bool ALibererApresUsage) = 0;
  // A message that closes itself after ADelai milliseconds (0: never), of
  // kind AGenre (as above) with the buttons ABoutons; AAttendre not 0: the
  // call waits for the box to close.
  virtual int32_t AfficherMessageTemporise(const UString& AMessage, const UString& ATitre,
                                           int32_t ADelai, int32_t AGenre, int32_t ABoutons,
                                           int32_t AAttendre) = 0;
  virtual bool EstInteractif() = 0;
};

struct IPileGestionMessageSimple : public virtual IGestionMessageSimple {
  TS_INTERFACE(IPileGestionMessageSimple, "{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}");
  virtual void Empiler(const IPtr<IGestionMessageSimple>& AGestion) = 0;
  virtual void Depiler() = 0;
};

// A stack of handlers: messages go to the one on top; with none, the answer
// is IDYES (simple messages) or 0 (timed messages).
class TPileGestionMessageSimple : public TObjetInterfacable,
                                  public virtual IPileGestionMessageSimple {
 public:
  TS_CLASSE(TPileGestionMessageSimple, TObjetInterfacable)
  TS_INTERFACES(IGestionMessageSimple, IPileGestionMessageSimple)
  explicit TPileGestionMessageSimple(const IPtr<IGestionMessageSimple>& APremier = nullptr);
  int32_t AfficherMessageSimple(bool AAfficher, const UString& AMessage, const UString& ATitre,
                                int32_t AGenre, uint16_t ABoutons, void* AControle, bool AElargir,
                                bool ALibererApresUsage) override;
  int32_t AfficherMessageTemporise(const UString& AMessage, const UString& ATitre, int32_t ANombre1,
                                   int32_t ANombre2, int32_t ANombre3, int32_t ANombre4) override;
  bool EstInteractif() override { return false; }
  void Empiler(const IPtr<IGestionMessageSimple>& AGestion) override;
  void Depiler() override;

 private:
  std::vector<IPtr<IGestionMessageSimple>> FPile;
};

// A handler made of functions: simple messages call the first one with the
// message, the title and the kind (IDYES without it); timed messages call the
// second one with the message, the title and the delay, and answer 0.
class TGestionMessageSimpleCallback : public TObjetInterfacable,
                                      public virtual IGestionMessageSimple {
 public:
  TS_CLASSE(TGestionMessageSimpleCallback, TObjetInterfacable)
  TS_INTERFACES(IGestionMessageSimple)
  using TFonctionMessage =
      std::function<int32_t(const UString& AMessage, const UString& ATitre, int32_t AGenre)>;
  using TFonctionMessageTemporise =
      std::function<void(const UString& AMessage, const UString& ATitre, int32_t ANombre)>;
  TGestionMessageSimpleCallback(TFonctionMessage AFonction, bool AEstInteractif,
                                TFonctionMessageTemporise AFonctionTemporise = nullptr);
  int32_t AfficherMessageSimple(bool AAfficher, const UString& AMessage, const UString& ATitre,
                                int32_t AGenre, uint16_t ABoutons, void* AControle, bool AElargir,
                                bool ALibererApresUsage) override;
  int32_t AfficherMessageTemporise(const UString& AMessage, const UString& ATitre, int32_t ANombre1,
                                   int32_t ANombre2, int32_t ANombre3, int32_t ANombre4) override;
  bool EstInteractif() override { return FEstInteractif; }

 private:
  TFonctionMessage FFonction;
  bool FEstInteractif;
  TFonctionMessageTemporise FFonctionTemporise;
};

// On the main thread, the handler stack registered in the service locator
// under IPileGestionMessageSimple; nil anywhere else or when none is.
IPtr<IPileGestionMessageSimple> HandlerMessagesCourant();

// The current handler's answer, IDYES when there is none.
int32_t QuestionSimple(const UString& AMessage, const UString& ATitre);  // yes/no, question
int32_t MessageSimple(const UString& AMessage, const UString& ATitre);
int32_t MessageSimpleSansTitre(const UString& AMessage);
int32_t MessageSimpleAvecTitre(const UString& AMessage, const UString& ATitre);
// The numbers in the order of AfficherMessageTemporise: ADelai, AGenre,
// ABoutons, AAttendre.
int32_t MessageSimpleTemporise(const UString& AMessage, const UString& ATitre, int32_t ADelai,
                               int32_t AGenre, int32_t ABoutons, int32_t AAttendre);

}  // namespace tessaron
