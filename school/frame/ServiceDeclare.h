// A school table's service made from its declaration. The declaration names
// the interface (its generated code gives the methods, their parameters and
// rights), the table, and for each method the operation it stands for:
//
//   Creation           Creer(A<Field>..., out ANumeroCree): the table's
//                      defaults, then each parameter into the record's field
//                      of the same name without its leading A;
//   CreationSurModele  CreerSurModele(AModele, out ANumero...): the record as
//                      given, its Ident cleared;
//                      (a creation's parameters named ParametresHorsChamps
//                      fill no field: its hooks read them);
//   Modification       Modifier<Field>(ANumero..., A<Field>): one field set
//                      (a field of a sub-record when the record has none of
//                      that name and one sub-record has, or a dotted Champ);
//                      with Remplacer, any operation on one article
//                      (ANumero..., then any parameters), the hook doing
//                      its own checks;
//   ModificationSurModele  Modifier(ANumero..., AModele): the whole record
//                      given, the article's Ident kept;
//   Suppression        Supprimer(ANumero..., then any parameters the hooks
//                      read: forcing flags and the like);
//   SuppressionTotale  SupprimerToutes: every article, each as Supprimer;
//
// and, with Tableau, the array variant of a modification or deletion: its
// first parameter the array of numbers, then the scalar operation's other
// parameters, then AOption (TypeOptionOperationTableau); its result the
// partial-array result (successes counted, unless SansSucces: the loop's
// second form, only the failures reported); with SansResultat, a procedure
// under the policy: nothing reported, or with JournaliserEchecs each element
// that failed under a continuing policy written to the exception journal
// (IJournalException: context "Interface.Method", the exception's class, the
// element's Ident and message). Each element runs in a level of its own (a failed
// element is undone alone when the policy goes on); the whole array in one
// (with GarderPrecedents, the cancelling policy undoes the failed element
// alone and raises, the elements before it staying written).
// A modification replaced whole may take its array elsewhere than first: the
// first array of numbers among its parameters.
// With ArretAuPremierEchec as well, a procedure: the elements in order in
// the caller's level, AOption not read, the first failure stopping the loop
// and going up (the elements before it stay written).
// A modification replaced whole (Remplacer) takes any parameters after the
// number, or around the array before AOption; its hook runs once per element.
//
// Before anything runs, a number that is no article (0 included) raises
// "Article inexistant", and the table's refusal of a default article its
// message (unless the operation skips that check: ControlerParDefaut); a
// number of another table whose link is checked (TLienDeclare::Controle)
// and is no article of it (0 accepted with ZeroOuExistant) raises "Article
// inexistant", in a direct call too. A method of the interface the
// declaration does not name goes to the declaration's hand-written methods, or raises
// EOperationNonApplicable when called, as an interface's placeholder does. Hooks stand where a
// service departs from the pattern: Avant before the write (it raises to refuse, or moves what the
// write needs moved), Apres after it (the cascades), Remplacer instead of the whole operation. An
// operation with a hook runs in a level of its own: a hook that raises
// undoes what the operation wrote.
//
// The proxy binds the table's number parameters (ANumero..., ANumeroCree,
// the array's elements, the model's references), those of Liens to their
// tables and those of LiensGenre to the table of their genre, so that a remote caller's Idents
// become this process's numbers while decoding. No other transaction of its own for a scalar
// operation: its writes belong to the caller's (a remote call has one of its own). Main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/noyau/Guid.h"
#include "foundation/services/InterfaceInvocable.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;
class TXiClientServeur_;
struct TInfoMethodeType;

enum class TypeOperationDeclaree : uint8_t {
  Creation,
  CreationSurModele,
  Modification,
  ModificationSurModele,
  Suppression,
  SuppressionTotale,
};

// What a hook sees of the call being run.
struct TAppelDeclare {
  TBaseXiSco* Base = nullptr;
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
  // then answers 0).
  bool Ignorer = false;
};

// The value of the call's parameter ANom, of type T, as a hook reads it.
template <class T>
const T& Parametre(const TAppelDeclare& AAppel, UStringView ANom) {
  return *static_cast<const T*>(AAppel.Parametre(ANom));
}

using THookDeclare = std::function<void(TAppelDeclare& AAppel)>;

struct TOperationDeclaree {
  UString Methode{};
  TypeOperationDeclaree Genre = TypeOperationDeclaree::Suppression;
  // Modification: the field set (empty: the method's name after "Modifier"),
  // dotted to reach into a sub-record ("ScolariteActive.Redoublant").
  UString Champ{};
  // Creation: the parameters whose field is named otherwise, {parameter, field}.
  std::vector<std::pair<UString, UString>> ChampsDesParametres{};
  // Creations: the parameters that fill no field (a calendar to tie the new
  // record to), which the hooks read by name; in CreerSurModele they stand
  // between the record and the number made.
  std::vector<UString> ParametresHorsChamps{};
  // The array variant of the operation.
  bool Tableau = false;
  // With Tableau: no result, the first failure stops the loop.
  bool ArretAuPremierEchec = false;
  // An array variant whose result counts no success (the loop's second
  // form): only the failed elements are reported.
  bool SansSucces = false;
  // With Tableau: a procedure that applies AOption and reports nothing (a
  // failed element under a continuing policy is undone alone, unnamed).
  bool SansResultat = false;
  // With SansResultat: the failed elements the reply has no slot for are
  // written to the exception journal instead, once the loop has gone through
  // (the cancelling policy raises and writes nothing).
  bool JournaliserEchecs = false;
  // With Tableau, under OOT_AnnulerSiErreur: the first failure is undone
  // alone and raised, the elements before it stay written.
  bool GarderPrecedents = false;
  // With Tableau: what the whole loop holds (a lock, a switch), made before
  // the first element and dropped on every exit, after the last.
  std::function<std::shared_ptr<void>(TBaseXiSco* ABase)> GardeTableau{};
  // Modifications and deletions: the table's refusal of its default
  // articles (PeutModifier, PeutSupprimer) checked; false: the article's
  // existence alone.
  bool ControlerParDefaut = true;
  THookDeclare Avant{};
  THookDeclare Apres{};
  THookDeclare Remplacer{};
};

// What the frame checks of a linked number of an in-process call before the
// operation runs (a remote caller's Idents are checked while decoding):
// nothing, an article of the table ("Article inexistant" for 0 too), or 0 or
// an article.
enum class TypeControleLien : uint8_t { Aucun, Existant, ZeroOuExistant };

// A number parameter of another table than the service's.
struct TLienDeclare {
  UString Methode{};
  UString Parametre{};  // dotted to reach into a record ("AModele.NumeroMatiere")
  TXiClientServeur_* (*Table)(TBaseXiSco* ABase) = nullptr;
  // Only on a plain number parameter of a declared operation.
  TypeControleLien Controle = TypeControleLien::Aucun;
  // A whole record of that table (in its stored form on the wire), not a
  // number.
  bool Enregistrement = false;
};

// A number parameter whose table is chosen by a genre parameter of the same
// call (TypeGenreRessource...): a genre outside its tables is refused while
// decoding.
struct TLienGenreDeclare {
  UString Methode{};
  UString Parametre{};  // the number, dotted as in TLienDeclare
  UString ParametreGenre{};
  const TInfoType* (*TypeGenre)() = nullptr;
};

struct TDeclarationService {
  // The name the service is registered under (its class's, by custom).
  UString Nom{};
  TGUID Interface{};
  TXiClientServeur_* (*Table)(TBaseXiSco* ABase) = nullptr;
  std::vector<TOperationDeclaree> Operations{};
  std::vector<TLienDeclare> Liens{};
  std::vector<TLienGenreDeclare> LiensGenre{};
  // Methods whose description carries a special authorisations value,
  // passed on with every call of the method (a file stream read: 12):
  // {method, value}, declared or written by hand.
  std::vector<std::pair<UString, uint32_t>> AutorisationsSpeciales{};
  // The methods written by hand, those the operations do not name: an object
  // of the interface (deriving from its generated placeholder, which raises
  // EOperationNonApplicable for what it leaves out), made once for the base.
  // Nil: those methods raise EOperationNonApplicable.
  IPtr<IInterface> (*MethodesPropres)(TBaseXiSco* ABase) = nullptr;
  // Called in process only: a local proxy, which refuses every remote
  // invocation and declares no parameter serialiser.
  bool Locale = false;
};

class TServiceDeclare : public TServiceNebrix, public TCibleInvocation {
 public:
  TS_CLASSE(TServiceDeclare, TServiceNebrix)
  // ADeclaration outlives the service. Raises EInvalidOperation, naming the
  // declaration, for an interface without generated code, a method it lacks,
  // a parameter that names no field of the record, or a field of another
  // type than its parameter.
  TServiceDeclare(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase,
                  const TDeclarationService& ADeclaration);
  ~TServiceDeclare() override;

  // The declared interface (counted); the object's own ones first.
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  // Indexes 0 to 2: the object's QueryInterface, _AddRef and _Release; the
  // others: the declared operation of that method.
  void Invoquer(int32_t AIndice, TCadreAppel& ACadre) override;
  const TDeclarationService& Declaration() const { return FDeclaration; }

 protected:
  void DeclarerProxies() override;

 private:
  struct TMethode;
  class TArguments;

  void VerifierDeclaration();
  TXiClientServeur_* Table() const;
  void Executer(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void ExecuterOperation(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void Creer(const TMethode& AMethode, TArguments& AArguments);
  void CreerSurModele(const TMethode& AMethode, TArguments& AArguments);
  void Modifier(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void ModifierSurModele(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void ControlerArticle(const TMethode& AMethode, uint32_t ANumero, bool ASuppression);
  void Supprimer(const TMethode& AMethode, TArguments& AArguments, uint32_t ANumero);
  void SupprimerToutes(const TMethode& AMethode, TArguments& AArguments);
  void ExecuterTableau(const TMethode& AMethode, TArguments& AArguments);
  // An element of an array without result that failed under a continuing policy.
  struct TEchecElement {
    uint32_t Ident = 0;  // 0: no article
    UString Classe;
    UString Message;
  };
  void JournaliserEchecs(const TMethode& AMethode, const std::vector<TEchecElement>& AEchecs) const;

  TBaseXiSco* FBaseXiSco;
  const TDeclarationService& FDeclaration;
  TXiClientServeur_* FTable = nullptr;
  const TInterfaceInvocable* FInterface = nullptr;
  TSoucheInterface* FSouche = nullptr;               // owned
  IPtr<IInterface> FPropres;                         // the hand-written methods
  void* FInterfacePropres = nullptr;                 // FPropres as Deleguer takes it
  std::vector<std::unique_ptr<TMethode>> FMethodes;  // by method index (nil: not declared)
};

// The articles of ATable whose number field AChamp (Cardinal) holds AValeur,
// in the table's order: what a cascade hands to the service of ATable.
// AChamp may be dotted into a sub-record ("ScolariteActive.NumeroMEF").
// Raises EInvalidOperation when the record has no such field.
std::vector<uint32_t> ArticlesDontChampVaut(TXiClientServeur_* ATable, UStringView AChamp,
                                            uint32_t AValeur);
// The articles of ATable whose number field AChamp holds AAncien get
// ANouveau, each written through the table (its checks raise, the articles
// before stay written: run it in a transaction); returns them. For the
// cascades onto a table whose service is not served.
std::vector<uint32_t> RemplacerNumeroDansArticles(TXiClientServeur_* ATable, UStringView AChamp,
                                                  uint32_t AAncien, uint32_t ANouveau);

// The loop of an array operation written by hand (over the service's table
// or another's, ATable, whose articles the result names): the whole array
// in one level of ABase, each element in a level of its own, so that a
// failed element is undone alone when the policy goes on and the whole
// array under OOT_AnnulerSiErreur (with AGarderPrecedents, only the failed
// element, the ones before it kept); AResultat a new partial-array result,
// answered as the policy says (ExecuterSurTableau).
IPtr<IResultat> ExecuterSurTableauEnNiveaux(TBaseXiSco* ABase, const IPtr<IResultat>& AResultat,
                                            TXiClientServeur_* ATable,
                                            std::span<const uint32_t> AElements,
                                            TypeOptionOperationTableau AOption,
                                            const std::function<void(uint32_t)>& AOperation,
                                            bool ACompterSucces = true,
                                            bool AGarderPrecedents = false);

// True while the declared service that runs was called by another declared
// service's method (a cascade, a hand-written method), false for a call from
// outside the frame (a remote call, the server's own work). A hook that
// refuses a client what the server may do asks it, with the connection.
bool AppelDeclareImbrique();

// --- Registration: each service unit declares its service once.

// Adds ADeclaration to the declared services and to the base's services
// (school/base/ServicesInscrits.h) under its name; returns true. Called at
// start-up.
bool InscrireServiceDeclare(const TDeclarationService& (*ADeclaration)(), const char* ASource = "");
// Every declared service, by name. Raises EInvalidOperation naming a name
// declared twice.
std::vector<const TDeclarationService*> ServicesDeclares();
// Those whose unit's path holds ADossier ("school/courses/").
std::vector<const TDeclarationService*> ServicesDeclaresDe(std::string_view ADossier);
// Creates the declared services alone on AListe for ABase, in the order of
// ServicesDeclares (a base creates them with the others by
// CreerServicesInscrits).
void CreerServicesDeclares(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                           TBaseXiSco* ABase);

// Declares at namespace scope the service whose declaration AFonction returns.
#define TS_DECLARER_SERVICE(AFonction)                        \
  [[maybe_unused]] static const bool TS_Service_##AFonction = \
      ::tessaron::InscrireServiceDeclare(&AFonction, __FILE__)

}  // namespace tessaron
