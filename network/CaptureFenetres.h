// The capture of a client's windows before it is disconnected, and the
// closing of a process's windows.
//
// The server asks with TCommandeCapturerFenetres (server to client only: the
// gate refuses a peer's copy); the client answers with
// TCommandeEnvoyerInfosFenetres, carrying back the 8-byte reference of the
// request. That reference is an opaque random token that the server issued
// for one connection (TDemandesCapturesFenetres): the answer reaches its
// handler only from that connection, once, while the token is pending;
// anything else is dropped. The answer's counts and lengths come from the
// peer and are bounded before anything is allocated.
//
// This process has no windows of its own: the listing is empty, closing
// closes nothing, and an answer built here says so. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "protocol/OrdreReseau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_InfosFenetresHorsLimites, u"Infos des fenêtres refusées : %s hors limites");

enum TypeMethodeRecuperationInfosFenetre : uint8_t { MRIF_GetDC, MRIF_GetDCEx, MRIF_PrintWindow };

struct TypeRectangleFenetre {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TypeInfosFenetre {
  uint32_t Handle = 0;
  UString Titre;
  UString Classe;
  TypeRectangleFenetre Position;
  // The picture as a bitmap file's image.
  std::vector<uint8_t> Contenu;
  TypeMethodeRecuperationInfosFenetre Methode = MRIF_PrintWindow;
  int32_t FlagsEx = 0;
};
using TypeTableauInfosFenetres = std::vector<TypeInfosFenetre>;

// The bounds of an answer read from the network.
struct TypeLimitesInfosFenetres {
  int32_t NbFenetres = 256;
  size_t LongueurTexte = 256;  // UTF-16 units of a title or a class
  int32_t TailleContenu = 16 * 1024 * 1024;
};
TypeLimitesInfosFenetres& LimitesInfosFenetres();

class TCommandeEnvoyerInfosFenetres;

// The pending capture requests of the process.
class TDemandesCapturesFenetres {
 public:
  using TReponse = std::function<void(const TCommandeEnvoyerInfosFenetres&)>;
  static TDemandesCapturesFenetres& Instance();

  // A new token (never 0) for an answer from AConnexion, handled by
  // AReponse; AProprietaire names who may expire it.
  uint64_t Emettre(int32_t AConnexion, const void* AProprietaire, TReponse AReponse);
  // Hands AInfos to the handler of AJeton when it is pending for
  // AConnexion; the token is spent first. False, nothing called, otherwise.
  bool Repondre(int32_t AConnexion, uint64_t AJeton, const TCommandeEnvoyerInfosFenetres& AInfos);
  // Drops the pending tokens of AProprietaire.
  void Expirer(const void* AProprietaire);
  size_t NombreEnAttente() const { return FDemandes.size(); }

 private:
  struct TDemande {
    int32_t Connexion;
    const void* Proprietaire;
    TReponse Reponse;
  };
  std::unordered_map<uint64_t, TDemande> FDemandes;
};

// Server to client: describe and picture your windows.
class TCommandeCapturerFenetres : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeCapturerFenetres, TCommandeReseau)
  explicit TCommandeCapturerFenetres(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  // The method and flags from the key store ("MethodeCapture", default 2;
  // "FlagsGetDCEx", default 0, under "Software\Corvalis\MALVERO
  // Serveur\Debug").
  TCommandeCapturerFenetres(IPtr<IInterlocuteur> AInterlocuteur, uint64_t AReponse);
  // 8 bytes FReponse, 1 byte FMethode, 32-bit FFlagsGetDCEx. No answer.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  uint64_t FReponse = 0;
  TypeMethodeRecuperationInfosFenetre FMethode = MRIF_PrintWindow;
  int32_t FFlagsGetDCEx = 0;

 protected:
  // Answers through interlocutor 4.
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Client to server: the answer.
class TCommandeEnvoyerInfosFenetres : public TCommandeReseau {
 public:
  TS_CLASSE(TCommandeEnvoyerInfosFenetres, TCommandeReseau)
  explicit TCommandeEnvoyerInfosFenetres(bool ALibererSurDerniereReference = true)
      : TCommandeReseau(ALibererSurDerniereReference) {}
  // The answer of this process to ADemande: its token and its windows.
  TCommandeEnvoyerInfosFenetres(IPtr<IInterlocuteur> AInterlocuteur,
                                const TCommandeCapturerFenetres& ADemande);
  // 8 bytes FReponse, FIconifiee, the count, then each window. Reading
  // raises EReadError on a count or a length beyond its bound or beyond the
  // bytes received, before allocating it.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  void SerialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, TCustomFormatSerialisation*) override {}

  uint64_t FReponse = 0;
  bool FIconifiee = false;
  TypeTableauInfosFenetres FFenetres;

 protected:
  // The handler of the pending token from the sending connection; nothing
  // otherwise.
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

// Whether an order class is one that only the server sends.
bool EstOrdreCaptureVersClients(const TClasse& AClasse);

// The visible top-level windows of this process but AExclue: none here.
std::vector<uint32_t> ListerFenetresProcessus(uint32_t AExclue = 0);
// Closes the windows of the process but AFormulaire; whether something was
// closed.
bool FermerFenetresProcessus(uint32_t AFormulaire = 0);
// The same, or an entry in progress: the server has neither.
bool FermerFenetresEtSaisies(uint32_t AFormulaire = 0);

// Writes an answer into ADossier (created with its parents, 0700): each
// window's picture "%X_GetDC.jpg", "%X_GetDCEx_%X.jpg" or
// "%X_PrintWindow.jpg" and "Infos.txt" (UTF-8 with its byte-order mark),
// files 0600, never following a link. Raises Exception on a failure.
void EnregistrerCaptures(const TCommandeEnvoyerInfosFenetres& AInfos, const UString& ADossier);
// The names the pictures get.
UString NomFichierCapture(const TypeInfosFenetre& AFenetre);
// The text of "Infos.txt".
UString TexteInfosCaptures(const TCommandeEnvoyerInfosFenetres& AInfos);

}  // namespace tessaron
