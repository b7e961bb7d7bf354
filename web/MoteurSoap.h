// Our SOAP engine: rpc-style calls in section-5 encoding read from SOAP 1.1
// or 1.2 envelopes, dispatched to the operations of port types registered by
// namespace, answered with a response envelope or a fault. The envelope is
// outside input: bounded size, no DTD, no entity expansion, a depth limit,
// array counts bounded by the items present, multi-references resolved with
// cycles and missing ids refused; every refusal is a Server fault, never a
// crash. Values travel as a tree (TValeurSoap) that operations read through
// typed accessors, each checking its simple type. Responses carry records
// and arrays inline (no multi-reference objects). pugixml stays in the
// source. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

// A refusal of the engine: answered as a Server fault with its message.
TS_DECLARER_EXCEPTION(EFauteSoap, Exception);

// The converter options of a call (bit set, by name).
enum TypeOptionSoap : uint32_t {
  soSendMultiRefObj = 1u << 0,
  soTryAllSchema = 1u << 1,
  soRootRefNodesToBody = 1u << 2,
  soCacheMimeResponse = 1u << 3,
  soUTF8EncodeXML = 1u << 4,
  soUTF8InHeader = 1u << 5,
  soSOAP12 = 1u << 6,
  soLiteralArray = 1u << 7,
  soChampsStructAvecNS = 1u << 8,
  // Only the operations that declare KDroitConsultationSoap run (the
  // caller's changes are refused).
  soConsultationSeule = 1u << 9,
};
using TOptionsSoap = uint32_t;

// A value: nil, a simple value (its text and its xsd type name, "string"
// when none was given), a record (named fields in order) or an array.
struct TValeurSoap {
  enum TypeGenre { vsNul, vsSimple, vsRecord, vsTableau };
  TypeGenre Genre = vsNul;
  // The simple type ("int", "string", …) or the record's or items' type name.
  UString Type;
  UString Texte;
  std::vector<UString> Noms;  // a record's field names
  std::vector<TValeurSoap> Elements;

  static TValeurSoap Simple(UString AType, UString ATexte);
  static TValeurSoap Chaine(UString ATexte) { return Simple(u"string", std::move(ATexte)); }
  static TValeurSoap Entier(int32_t AValeur);
  static TValeurSoap Booleen(bool AValeur);
  static TValeurSoap Record(UString AType);
  static TValeurSoap Tableau(UString ATypeElements);
  TValeurSoap& Ajouter(UString ANom, TValeurSoap AValeur);
  TValeurSoap& Ajouter(TValeurSoap AValeur);

  // The field of that name; EFauteSoap when absent or not a record.
  const TValeurSoap& Champ(UStringView ANom) const;
  const TValeurSoap* ChercherChamp(UStringView ANom) const;
  // The simple value checked against its type; EFauteSoap otherwise.
  UString LireChaine() const;
  int32_t LireInt() const;
  uint32_t LireUnsignedInt() const;
  uint16_t LireUnsignedShort() const;
  bool LireBoolean() const;
  double LireDouble() const;
  // Local time; a zone in the text is converted to local time.
  TDateTime LireDateTime() const;
  // A time of day (fraction of a day).
  double LireTime() const;
  std::string LireBase64Binary() const;
  // An enumeration by its value's name: the index of the name in ANoms.
  int32_t LireEnumeration(const std::vector<UString>& ANoms) const;

  static TValeurSoap DateTime(TDateTime AValeur);
  static TValeurSoap Double(double AValeur);
  static TValeurSoap Base64Binary(std::string_view AOctets);
};

// A remotable exception: a fault with its code, message and a detail element
// named after its type holding its fields.
class EExceptionSoapDistante : public Exception {
 public:
  EExceptionSoapDistante(UString AType, int32_t ACode, UString AMessage, TValeurSoap AChamps = {})
      : Exception(std::move(AMessage)),
        Type(std::move(AType)),
        Code(ACode),
        Champs(std::move(AChamps)) {}
  UString Type;
  int32_t Code;
  TValeurSoap Champs;  // a record, or nil
};

// One call: the operation's parameters as a record.
struct TAppelSoap {
  UString Operation;
  TValeurSoap Parametres;
  const TValeurSoap& Parametre(UStringView ANom) const { return Parametres.Champ(ANom); }
};

// An operation answers its result (nil: no "return" part).
using TOperationSoap = std::function<TValeurSoap(const TAppelSoap&)>;

struct TPortSoap {
  UString Espace;  // the namespace, "urn:…-Port" + short name
  TOptionsSoap Options = 0;
  std::map<UString, TOperationSoap> Operations;
  // The right each operation declares (none: absent or empty).
  std::map<UString, UString> Droits;
  // The parameters each operation marks secret or personal: traces mask them.
  std::map<UString, std::vector<UString>> Masques;
  // The namespace of its records' and enumerations' types in answers and
  // fault details; empty: the port's own.
  UString EspaceTypes;
};

// The right of the operations that only read the server's state.
inline constexpr char16_t KDroitConsultationSoap[] = u"Consultation";
TS_RESOURCESTRING(
    RS_ConsultationSeuleSoap,
    u"Le mot de passe du superviseur n'est pas défini : la console ne fait que consulter. "
    u"Définissez-le sur le serveur avec TessaronConsole.");

// Asked before an operation runs with the right it declares.
using TAutorisationSoap = std::function<bool(const UString& ADroit)>;

// Told of the calls that may change something (an operation whose right is
// not "Consultation"): Debut before the engine checks and runs it, Refus
// when it ends in a fault, with its operation and the fault's message (the
// engine's own refusals included: read only, not granted).
struct TObservateurModificationsSoap {
  std::function<void()> Debut;
  std::function<void(const UString& AOperation, const UString& AMessage)> Refus;
};

class TRegistreSoap {
 public:
  void EnregistrerPort(TPortSoap APort);
  const TPortSoap* Port(UStringView AEspace) const;
  // Sets the types' namespace of the port registered under AEspace; false
  // when there is none.
  bool DefinirEspaceTypes(UStringView AEspace, UString AEspaceTypes);
  // Once set, an operation runs only when it declares a right and this
  // grants it; otherwise the call is a Server fault.
  void SetAutorisation(TAutorisationSoap AAutorisation) {
    FAutorisation = std::move(AAutorisation);
  }
  const TAutorisationSoap& Autorisation() const { return FAutorisation; }
  void SetObservateurModifications(TObservateurModificationsSoap AObservateur) {
    FObservateurModifications = std::move(AObservateur);
  }
  const TObservateurModificationsSoap& ObservateurModifications() const {
    return FObservateurModifications;
  }

 private:
  std::map<UString, TPortSoap, std::less<>> FPorts;
  TAutorisationSoap FAutorisation;
  TObservateurModificationsSoap FObservateurModifications;
};

// The invoker the SOAP handler calls.
struct IInvocateurSoap {
  virtual ~IInvocateurSoap() = default;
  // AAction in code page 1252 (namespace "#" operation); the answer or the
  // fault envelope into ASortie. Never raises for a bad call.
  virtual void DispatchSOAP(UStringView AChemin, std::string_view AAction, std::string_view AEntree,
                            std::string& ASortie, TOptionsSoap AOptions) = 0;
  // What a trace may show of a request's envelope; empty when nothing but
  // its size may be shown.
  virtual UString TexteTrace(std::string_view /*AEntree*/) { return {}; }
};

class TMoteurSoap : public IInvocateurSoap {
 public:
  static constexpr size_t KTailleMaxEnveloppe = 10485760;
  static constexpr int KProfondeurMax = 32;

  explicit TMoteurSoap(const TRegistreSoap& ARegistre) : FRegistre(ARegistre) {}
  void DispatchSOAP(UStringView AChemin, std::string_view AAction, std::string_view AEntree,
                    std::string& ASortie, TOptionsSoap AOptions) override;
  // "Operation(Nom=valeur, …)" for a call of a registered port, the
  // parameters it marks secret or personal as "********"; empty for an
  // envelope that is not one.
  UString TexteTrace(std::string_view AEntree) override;

  // Reading only: the port namespace, the operation and its parameters;
  // EFauteSoap on any refusal. AAction as UTF-16 (may be empty).
  static TAppelSoap LireAppel(std::string_view AEnveloppe, UStringView AAction, UString& AEspace,
                              bool& ASoap12);
  // The response envelope of a result.
  static std::string EcrireReponse(UStringView AEspace, UStringView AOperation,
                                   const TValeurSoap& AResultat, bool ASoap12,
                                   UStringView AEspaceTypes = {});
  // A Server fault; with the remotable exception's code and detail when
  // given (its type in the port's namespace AEspace).
  static std::string EcrireFaute(UStringView AMessage, bool ASoap12,
                                 const EExceptionSoapDistante* AException, UStringView AEspace = {},
                                 UStringView AEspaceTypes = {});

 private:
  const TRegistreSoap& FRegistre;
};

}  // namespace tessaron
