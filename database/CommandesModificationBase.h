// The change commands of a transactional base, besides the parameter
// command of ParametresBaseNet.h:
// - "MA" (TCommandeModificationArticle), journal and clients: after the
//   datum's name, the kind of change (32 bits, the low byte counts), then
//   the article block as a byte stream (32-bit length, the bytes): Ident
//   (32 bits), the stored record size (32 bits) and the record as the stored
//   table writes it (enciphered when the table is). A command read back
//   decodes its article only when first asked for it.
// - "NO" (TCommandeNotification), clients only: the GUID of a notification
//   interface (16 bytes), a method index (32 bits), the length of the
//   serialised parameters (32 bits) and their bytes. The datum
//   "NOTIFICATIONS" (TNetDonneeNotification) applies it through the
//   client/server multi-invoker of the in-memory base.
// Every count and length read is checked against the bytes that remain.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/CommandeModification.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

class TNetXi;
class TNetXiTrans;
class TMemoryStream;
class TGestionnaireInvocateursMultiplesCS;

TS_RESOURCESTRING(RS_GenreCommandeArticleInvalide,
                  u"Commande d'article : genre de modification invalide (%d)");
TS_RESOURCESTRING(RS_LongueurCommandeInvalide, u"Commande : longueur invalide (%d)");
TS_RESOURCESTRING(RS_CommandeArticleSansTable, u"Commande d'article sans table");

class TCommandeModificationArticle : public TCommandeModification {
 public:
  TS_CLASSE(TCommandeModificationArticle, TCommandeModification)
  template <std::same_as<bool> B>
  explicit TCommandeModificationArticle(B ALiberer) : TCommandeModification(ALiberer) {}
  // The change of kind AGenre (0 creation, 1 modification, 2 deletion) of
  // article ANumero of ATable's in-memory table, converted at once.
  TCommandeModificationArticle(TNetXi* ATable, uint8_t AGenre, uint32_t ANumero);
  ~TCommandeModificationArticle() override;
  static IPtr<IMetaInfo> DeclarerAlias();

  void EcrireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Raises EReadError for a kind above 2, a target that is no stored table,
  // or a length beyond the bytes left.
  void LireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  uint8_t Genre() const { return FGenre; }
  // The stored record and the Ident, the article decoded first when needed
  // (EReadError when its block cannot be read).
  const void* Enregistrement();
  uint32_t Ident();
  TNetXi* GetTable() const;

 private:
  void AllouerEnregistrement();
  void Decoder();
  void EcrireArticle(IFormatter* AFormatter);

  uint8_t FGenre = 0;
  std::unique_ptr<TMemoryStream> FFluxArticle;  // the undecoded block, between reading and decoding
  TypeEncodage FEncodage = ENC_UTF8;
  void* FEnregistrement = nullptr;  // of the table's stored record type
  uint32_t FIdent = 0;
};

class TNetDonneeNotification;

class TCommandeNotification : public TCommandeModification {
 public:
  TS_CLASSE(TCommandeNotification, TCommandeModification)
  template <std::same_as<bool> B>
  explicit TCommandeNotification(B ALiberer) : TCommandeModification(ALiberer) {}
  TCommandeNotification(TNetDonneeNotification* ADonnee, const TGUID& AInterface,
                        int32_t AIndiceMethode, std::vector<uint8_t> AParametres);
  static IPtr<IMetaInfo> DeclarerAlias();

  void EcrireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Raises EReadError for a length that is negative or beyond the bytes left.
  void LireContenuCommande(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  const TGUID& GetInterface() const { return FInterface; }
  int32_t GetIndiceMethode() const { return FIndiceMethode; }
  const std::vector<uint8_t>& GetParametres() const { return FParametres; }

 private:
  TGUID FInterface{};
  int32_t FIndiceMethode = 0;
  std::vector<uint8_t> FParametres;
};

// The datum "NOTIFICATIONS": stores nothing; calls the notification of each
// notification command on every subscriber of this side.
class TNetDonneeNotification : public TCustomNetDonnee {
 public:
  TS_CLASSE(TNetDonneeNotification, TCustomNetDonnee)
  static constexpr const char16_t* KNom = u"NOTIFICATIONS";
  // AInvocateurs: the client/server multi-invoker of the in-memory base (may be none).
  TNetDonneeNotification(TObjetInterfacable* AOwner,
                         TGestionnaireInvocateursMultiplesCS* AInvocateurs);

  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnees(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  // No error returned; a subscriber's failure is its own.
  void ExecuterCommande(TCommandeModification* ACommande, IPtr<IResultat>& AResultat) override;

 private:
  TGestionnaireInvocateursMultiplesCS* FInvocateurs;
};

// Reads a 32-bit length and checks it against the bytes left (EReadError).
int32_t LireLongueurCommande(IFormatter* AFormatter);

}  // namespace tessaron
