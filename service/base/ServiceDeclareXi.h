// The service of a base's table made from its declaration, for any base: the
// declaration names the interface (its generated code gives the methods,
// their parameters and rights), the table, and for each method the operation
// it stands for; the frame runs creations from the table's defaults, one
// field set, whole-record writes, deletions, and their array variants under
// the caller's policy, with hooks where a service departs from the pattern.
// school/frame/ServiceDeclare.h says what each operation does, on the school
// base; a base of its own instantiates TServiceDeclareDe over its call type
// (TAppelDeclareDe<its base>) and its service base, including
// ServiceDeclareXiCorps.h in one unit.
//
// A declaration may name a notifier: it is called after each successful
// write of the operation, with the kind of change and the article's Ident
// (read before a deletion).
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "foundation/noyau/Guid.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

class TBaseXi;
class TXiClientServeur_;
struct TDescriptionEnregistrement;
struct TInfoChampType;
struct TInfoMethodeType;

enum class TypeOperationDeclaree : uint8_t {
  Creation,
  CreationSurModele,
  Modification,
  ModificationSurModele,
  Suppression,
  SuppressionTotale,
};

// The kind of change a declaration's notifier hears of.
enum class TypeChangementDeclare : uint8_t { Creation, Modification, Suppression };

// What a hook sees of the call being run, on a base of type B.
template <class B>
struct TAppelDeclareDe {
  using TBase = B;
  B* Base = nullptr;
  TXiClientServeur_* Table = nullptr;
  const TInfoMethodeType* Methode = nullptr;
  // The article: 0 before a creation writes it.
  uint32_t Numero = 0;
  // The record about to be written (creations, modifications), the record
  // as it was (deletions); nil otherwise.
  void* Enregistrement = nullptr;
  // The value of the call's parameter of that name (nil when none), as the
  // frame holds it: T* for a parameter of type T.
  std::function<void*(UStringView ANom)> Parametre{};
  // Set by Avant to leave the operation undone without failing (a creation
  // then answers 0); set by Remplacer when it wrote nothing, so that
  // nobody is notified.
  bool Ignorer = false;
};

// The value of the call's parameter ANom, of type T, as a hook reads it.
template <class T, class B>
const T& Parametre(const TAppelDeclareDe<B>& AAppel, UStringView ANom) {
  return *static_cast<const T*>(AAppel.Parametre(ANom));
}

// The parameter lists of a declared operation. Their empty default is
// declared nothrow here: gcc 12 fails computing it inside the declaration
// template below (an internal error in nothrow_spec_p).
struct TChampsDesParametresDeclares : std::vector<std::pair<UString, UString>> {
  using vector::vector;
  TChampsDesParametresDeclares() noexcept {}
};
struct TParametresHorsChampsDeclares : std::vector<UString> {
  using vector::vector;
  TParametresHorsChampsDeclares() noexcept {}
  TParametresHorsChampsDeclares(std::vector<UString> ANoms) : vector(std::move(ANoms)) {}
};

template <class TAppel>
struct TOperationDeclareeDe {
  using TBase = typename TAppel::TBase;
  using THook = std::function<void(TAppel& AAppel)>;
  UString Methode{};
  TypeOperationDeclaree Genre = TypeOperationDeclaree::Suppression;
  // Modification: the field set (empty: the method's name after "Modifier"),
  // dotted to reach into a sub-record ("ScolariteActive.Redoublant").
  UString Champ{};
  // Creation: the parameters whose field is named otherwise, {parameter, field}.
  TChampsDesParametresDeclares ChampsDesParametres{};
  // Creations: the parameters that fill no field, which the hooks read by
  // name; in CreerSurModele they stand between the record and the number made.
  TParametresHorsChampsDeclares ParametresHorsChamps{};
  // The array variant of the operation. A creation's array (its first array
  // of numbers, wherever it stands) fills the field ChampsDesParametres names
  // for it, one article per element, the other parameters the same for all;
  // no number made is returned; its checked links (TLienDeclare::Controle)
  // are checked once, before the first element, a checked link on the
  // array's elements ("ATableau....Elements") on each element.
  bool Tableau = false;
  // With Tableau: the table whose articles the result lists (nil: the
  // service's; the elements' table for a creation from another table's array).
  TXiClientServeur_* (*TableResultat)(TBase* ABase) = nullptr;
  // With Tableau: no result, the first failure stops the loop.
  bool ArretAuPremierEchec = false;
  // An array variant whose result counts no success: only the failed
  // elements are reported.
  bool SansSucces = false;
  // With Tableau: a procedure that applies AOption and reports nothing.
  bool SansResultat = false;
  // With SansResultat: the failed elements written to the exception journal
  // once the loop has gone through (the cancelling policy writes nothing).
  bool JournaliserEchecs = false;
  // With Tableau, under OOT_AnnulerSiErreur: the first failure is undone
  // alone and raised, the elements before it stay written.
  bool GarderPrecedents = false;
  // With Tableau: only an element's failure that carries a result (EResultat)
  // goes to the policy; any other ends the loop and goes up unchanged, that
  // element undone alone, the ones before it staying written.
  bool EchecsResultatsSeuls = false;
  // With Tableau: what the whole loop holds, made before the first element
  // and dropped on every exit, after the last.
  std::function<std::shared_ptr<void>(TBase* ABase)> GardeTableau{};
  // Modifications and deletions: the table's refusal of its default
  // articles checked; false: the article's existence alone.
  bool ControlerParDefaut = true;
  THook Avant{};
  THook Apres{};
  THook Remplacer{};
};

// What the frame checks of a linked number of an in-process call before the
// operation runs: nothing, an article of the table ("Article inexistant" for
// 0 too), or 0 or an article.
enum class TypeControleLien : uint8_t { Aucun, Existant, ZeroOuExistant };

// A number parameter of another table than the service's.
template <class B>
struct TLienDeclareDe {
  UString Methode{};
  UString Parametre{};  // dotted to reach into a record ("AModele.NumeroMatiere")
  TXiClientServeur_* (*Table)(B* ABase) = nullptr;
  // Only on a plain number parameter of a declared operation, or on the
  // elements of a creation's array.
  TypeControleLien Controle = TypeControleLien::Aucun;
  // A whole record of that table (in its stored form on the wire), not a number.
  bool Enregistrement = false;
};

// A number parameter whose table is chosen by a genre parameter of the same
// call: a genre outside its tables is refused while decoding. The base's
// service says which tables a genre type has (TablesDuGenre).
struct TLienGenreDeclare {
  UString Methode{};
  UString Parametre{};  // the number, dotted as in TLienDeclare
  UString ParametreGenre{};
  const TInfoType* (*TypeGenre)() = nullptr;
};

template <class TAppel>
struct TDeclarationServiceDe {
  using TBase = typename TAppel::TBase;
  // The name the service is registered under (its class's, by custom).
  UString Nom{};
  TGUID Interface{};
  TXiClientServeur_* (*Table)(TBase* ABase) = nullptr;
  std::vector<TOperationDeclareeDe<TAppel>> Operations{};
  std::vector<TLienDeclareDe<TBase>> Liens{};
  std::vector<TLienGenreDeclare> LiensGenre{};
  // Methods whose description carries a special authorisations value,
  // passed on with every call of the method: {method, value}.
  std::vector<std::pair<UString, uint32_t>> AutorisationsSpeciales{};
  // The methods written by hand, those the operations do not name: an object
  // of the interface, made once for the base. Nil: those methods raise as
  // a method not carried out.
  IPtr<IInterface> (*MethodesPropres)(TBase* ABase) = nullptr;
  // Called in process only: a local proxy, which refuses every remote
  // invocation and declares no parameter serialiser.
  bool Locale = false;
  // Told of each successful write of a declared operation.
  void (*Notifier)(TBase* ABase, TypeChangementDeclare AChangement, uint32_t AIdent) = nullptr;
};

namespace service_declare {

// A record of a table's type for the time of one operation: on the stack
// when it fits, else on the heap.
class TTamponEnregistrement {
 public:
  explicit TTamponEnregistrement(const TDescriptionEnregistrement& ADescription);
  ~TTamponEnregistrement();
  TTamponEnregistrement(const TTamponEnregistrement&) = delete;
  TTamponEnregistrement& operator=(const TTamponEnregistrement&) = delete;
  void* Adresse() const { return FMemoire; }
  void* Champ(const TInfoChampType& AChamp) const;

 private:
  const TDescriptionEnregistrement& FDescription;
  alignas(std::max_align_t) unsigned char FLocal[512];
  bool FSurPile;
  void* FMemoire;
};

// A declared method, checked once against the interface and the record.
struct TMethodeDeclaree;
// The declared methods of a service by method index (nil: not declared).
using TMethodesDeclarees = std::vector<std::unique_ptr<TMethodeDeclaree>>;
// A declaration checked against its interface and record, shared by the
// services made from it (ServiceDeclareXiCorps.h).
struct TDeclarationVerifiee;

// Methods of declared services running on this thread, outermost first.
struct TProfondeurAppel {
  TProfondeurAppel();
  ~TProfondeurAppel();
  TProfondeurAppel(const TProfondeurAppel&) = delete;
  TProfondeurAppel& operator=(const TProfondeurAppel&) = delete;
};

}  // namespace service_declare

// Marks ADeclaration as one that lives unchanged to the process's end (a
// registered declaration): its check against its interface and record is
// then made once, by its first service, and shared by the next ones. Any
// thread.
void DeclarationDurable(const void* ADeclaration);

// The generic proxy, not asynchronous, over the description of the
// interface AGuid with the creation argument ATypesDeClient, once ADeclarer
// has declared the serialisers of its parameters on that description;
// raises EInvalidOperation for an interface without generated code.
IPtr<TProxyServiceInvocable> CreerProxyServiceDeclare(
    const TGUID& AGuid, const std::function<void(IInfoServiceInvocable*)>& ADeclarer,
    uint32_t ATypesDeClient);

// The declared service over a base: TAppel is the hooks' call type
// (TAppelDeclareDe<base>), TParent the service base it derives from (built
// from the arguments after the declaration and the base).
template <class TAppel, class TParent>
class TServiceDeclareDe : public TParent, public TCibleInvocation {
 public:
  using TBase = typename TAppel::TBase;
  using TDeclaration = TDeclarationServiceDe<TAppel>;
  using TOperation = TOperationDeclareeDe<TAppel>;

  // ADeclaration outlives the service. Raises EInvalidOperation, naming the
  // declaration, for an interface without generated code, a method it lacks,
  // a parameter that names no field of the record, or a field of another
  // type than its parameter. ATypesDeClient: the proxy's creation argument.
  template <class... TArgumentsParent>
  TServiceDeclareDe(const TDeclaration& ADeclaration, TBase* ABase, uint32_t ATypesDeClient,
                    TArgumentsParent&&... AParent);
  ~TServiceDeclareDe() override;

  // The declared interface (counted); the object's own ones first.
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  // Indexes 0 to 2: the object's QueryInterface, _AddRef and _Release; the
  // others: the declared operation of that method.
  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override;
  const TDeclaration& Declaration() const { return FDeclaration; }

 protected:
  void DeclarerProxies() override;
  // The tables a genre type stands for, in the genre's order; none here.
  virtual std::vector<TXiClientServeur_*> TablesDuGenre(const TInfoType* AType);
  // A method of the interface neither declared nor written by hand.
  virtual void LeverNonApplicable(const UString& AOperation);
  // Writes one failed element of an array to the exception journal; a
  // base without journal writes nothing.
  virtual void JournaliserEchec(const UString& AContexte, const UString& AClasse,
                                const UString& AMessage);

 private:
  class TArguments;
  using TMethode = service_declare::TMethodeDeclaree;
  struct TEchecElement {
    uint32_t Ident = 0;  // 0: no article
    UString Classe;
    UString Message;
  };

  void VerifierDeclaration();
  std::shared_ptr<const service_declare::TDeclarationVerifiee> Verifier(
      const TInfoType* ARecord) const;
  TXiClientServeur_* Table() const { return FTable; }
  TAppel Appel(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero,
               void* AEnregistrement) const;
  void Notifier(TypeChangementDeclare AChangement, uint32_t AIdent) const;
  void Executer(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void ExecuterOperation(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void Creer(const TMethode& AMethode, TArguments& AArguments, uint32_t AElement);
  void CreerSurModele(const TMethode& AMethode, TArguments& AArguments);
  void Modifier(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void ModifierSurModele(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void ControlerLiens(const TMethode& AMethode, TArguments& AArguments);
  void ControlerArticle(const TMethode& AMethode, uint32_t ANumero, bool ASuppression);
  void Supprimer(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void SupprimerToutes(const TMethode& AMethode, TArguments& AArguments);
  void ExecuterTableau(const TMethode& AMethode, TArguments& AArguments);
  void JournaliserEchecs(const TMethode& AMethode, const std::vector<TEchecElement>& AEchecs);

  TBase* FBaseDeclaree;
  const TDeclaration& FDeclaration;
  uint32_t FTypesDeClient;
  TXiClientServeur_* FTable = nullptr;
  const TInterfaceInvocable* FInterface = nullptr;
  TSoucheInterface* FSouche = nullptr;  // owned
  IPtr<IInterface> FPropres;            // the hand-written methods
  void* FInterfacePropres = nullptr;    // FPropres as Deleguer takes it
  // Read-only; shared with the other services of a lasting declaration.
  std::shared_ptr<const service_declare::TDeclarationVerifiee> FVerifiee;
};

// True while the declared service that runs was called by another declared
// service's method (a cascade, a hand-written method), false for a call from
// outside the frame (a remote call, the server's own work).
bool AppelDeclareImbrique();

// The articles of ATable whose number field AChamp (Cardinal) holds AValeur,
// in the table's order. AChamp may be dotted into a sub-record. Raises
// EInvalidOperation when the record has no such field.
std::vector<uint32_t> ArticlesDontChampVaut(TXiClientServeur_* ATable, UStringView AChamp,
                                            uint32_t AValeur);
// The articles of ATable whose number field AChamp holds AAncien get
// ANouveau, each written through the table (its checks raise, the articles
// before stay written: run it in a transaction); returns them.
std::vector<uint32_t> RemplacerNumeroDansArticles(TXiClientServeur_* ATable, UStringView AChamp,
                                                  uint32_t AAncien, uint32_t ANouveau);

// The loop of an array operation written by hand (over ATable, whose
// articles the result names): the whole array in one level of ABase, each
// element in a level of its own, so that a failed element is undone alone
// when the policy goes on and the whole array under OOT_AnnulerSiErreur
// (with AGarderPrecedents, only the failed element, the ones before it
// kept); AResultat a new partial-array result, answered as the policy says
// (ExecuterSurTableau).
// Thrown by an element of ExecuterSurTableauEnNiveaux to end the loop past
// the policy, the elements before it kept; AErreur is what goes up.
struct TArretTableauGardantPrecedents {
  std::exception_ptr Erreur;
};

IPtr<IResultat> ExecuterSurTableauEnNiveaux(TBaseXi* ABase, const IPtr<IResultat>& AResultat,
                                            TXiClientServeur_* ATable,
                                            std::span<const uint32_t> AElements,
                                            TypeOptionOperationTableau AOption,
                                            const std::function<void(uint32_t)>& AOperation,
                                            bool ACompterSucces = true,
                                            bool AGarderPrecedents = false);

}  // namespace tessaron
