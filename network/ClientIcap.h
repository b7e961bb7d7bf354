// The scan client of an outside antivirus engine over ICAP 1.0 (RFC 3507,
// response modification): a file is sent as the chunked body of a made-up
// HTTP answer; "ICAP/1.0 204 " means clean, "ICAP/1.0 200 " infected (the
// threat named after "Threat="). A detection or a failure is a TResultatSse,
// which travels through the binary formatter.
//
// The exchange is one blocking TCP connection bounded by time-outs (connect,
// each send and each receive), so that a silent or unreachable engine never
// holds the caller longer. Also the check of new parameters against the
// engine with the standard anti-malware test file, for the SOAP port type.
// Main thread (the SOAP calls); the exchange itself holds no shared state
// but the time-out.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/Resultat.h"
#include "service/messaging/ParametresAntiVirus.h"

namespace tessaron {

enum TypeNatureResultatSse : uint8_t {
  sseInfecte,
  sseEchecConnexion,
  sseEchecEnvoi,
  sseEchecReception,
  sseEchecAnalyseReponse
};
TS_DECRIRE_ENUM(TypeNatureResultatSse, sseInfecte, sseEchecConnexion, sseEchecEnvoi,
                sseEchecReception, sseEchecAnalyseReponse)

TS_RESOURCESTRING(RS_SseInfecte, u"Le fichier \"%0:s\" est infecté par le virus \"%1:s\".");
TS_RESOURCESTRING(RS_SseEchecConnexion,
                  u"La connexion au serveur Symantec Scan Engine %0:s a échoué (%1:d).");
TS_RESOURCESTRING(
    RS_SseEchecEnvoi,
    u"Les données n'ont pas pu être envoyées au serveur Symantec Scan Engine %0:s (%1:d).");
TS_RESOURCESTRING(
    RS_SseEchecReception,
    u"Le serveur Symantec Scan Engine %0:s n'a pas répondu ou la réponse est incomplète (%1:d).");
TS_RESOURCESTRING(RS_SseEchecAnalyseReponse,
                  u"Le serveur Symantec Scan Engine %0:s a répondu ceci :\r\n%1:s");
TS_RESOURCESTRING(RS_SseTestNonDetecte,
                  u"Symantec Scan Engine sur %s n'a pas détecté la trace virale pourtant présente "
                  u"dans eicar.com");

struct IResultatSse : public virtual IResultat {
  TS_INTERFACE(IResultatSse, "{6C2E9D41-7B3A-4F85-9E10-A4D2C7B35F68}");
  virtual UString GetNomServeur() = 0;
  virtual void SetNomServeur(const UString& AValeur) = 0;
  virtual UString GetNomFichier() = 0;
  virtual void SetNomFichier(const UString& AValeur) = 0;
  virtual TypeNatureResultatSse GetNature() = 0;
  virtual void SetNature(TypeNatureResultatSse AValeur) = 0;
  virtual int32_t GetCodeErreur() = 0;
  virtual void SetCodeErreur(int32_t AValeur) = 0;
  virtual UString GetNomVirus() = 0;
  virtual void SetNomVirus(const UString& AValeur) = 0;
  virtual UString GetReponse() = 0;
  virtual void SetReponse(const UString& AValeur) = 0;
};

// Always an error; a cancellation for the three network failures. Its
// message is its nature's text.
class TResultatSse : public TResultat, public virtual IResultatSse {
 public:
  TS_CLASSE(TResultatSse, TResultat)
  TS_INTERFACES(IResultatSse)
  explicit TResultatSse(bool = true) : TResultat(true) {}

  UString GetMessage() override;
  bool EstErreur() override { return true; }
  bool EstAnnulation() override;

  UString GetNomServeur() override { return FNomServeur; }
  void SetNomServeur(const UString& AValeur) override { FNomServeur = AValeur; }
  UString GetNomFichier() override { return FNomFichier; }
  void SetNomFichier(const UString& AValeur) override { FNomFichier = AValeur; }
  TypeNatureResultatSse GetNature() override { return FNature; }
  void SetNature(TypeNatureResultatSse AValeur) override { FNature = AValeur; }
  int32_t GetCodeErreur() override { return FCodeErreur; }
  void SetCodeErreur(int32_t AValeur) override { FCodeErreur = AValeur; }
  UString GetNomVirus() override { return FNomVirus; }
  void SetNomVirus(const UString& AValeur) override { FNomVirus = AValeur; }
  UString GetReponse() override { return FReponse; }
  void SetReponse(const UString& AValeur) override { FReponse = AValeur; }

  // TResultat's content, then NomServeur, NomFichier, Nature (one byte),
  // CodeErreur, NomVirus, Reponse. Reading refuses a nature out of range.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  UString FNomServeur;
  UString FNomFichier;
  TypeNatureResultatSse FNature = sseInfecte;
  int32_t FCodeErreur = 0;
  UString FNomVirus;
  UString FReponse;
};

// The time-out of the connection, of each send and of each receive, in
// milliseconds (3000; tests lower it).
int32_t GetDelaiIcapMs();
void SetDelaiIcapMs(int32_t ADelai);

// The request name of a file: its 7-bit ASCII best fit, each blank, control
// character and DEL made "_" (so that no name writes ICAP header lines); "/"
// when empty.
std::string NomRequeteIcap(const UString& ANomFichier);
// The whole ICAP message for the file's bytes.
std::string MessageIcap(std::span<const uint8_t> AFichier, const UString& ANomFichier,
                        const TypeParametresSse& AParametres);
// Judges an engine's answer into AResultat: false for a clean file (204);
// otherwise its nature, threat and header set. Any bytes give one of them.
bool InterpreterReponseIcap(std::string_view AReponse, IResultatSse& AResultat);

// The scan exchange: nil when the file is clean or when querying is off,
// otherwise the detection or the failure. Never raises for a network
// failure. Blocks for at most the connection and its time-outs.
IPtr<IResultatSse> AnalyserFichierSse(std::span<const uint8_t> AFichier, const UString& ANomFichier,
                                      const TypeParametresSse& AParametres);

// The 68 bytes of the standard anti-malware test file, rebuilt from their
// scrambled form.
std::string FichierTestAntiVirus();

// The client description of parameters set from the defaults.
inline constexpr char16_t KTypeDeClientSseParDefaut[] = u"C_ParametresSseParDefaut";

// Sets the antivirus parameters from the defaults: querying, the engine's
// name (its first IPv4 address when it resolves, 0.0.0.0 otherwise) and
// port. When querying, the engine must flag the test file as "EICAR Test
// String" first: a silent engine raises the "eicar.com" text, another result
// its own exception; nothing is stored then. Raises when no parameter
// storage is registered.
void DefinirParametresSse(bool AInterrogerServeur, const UString& ANomServeur, uint16_t APortIp);

}  // namespace tessaron
