// A school table's service made from its declaration (the frame of any
// base: service/base/ServiceDeclareXi.h). The declaration names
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
// parameters, then AOption (TypeOptionOperationTableau); of a creation
// (CreerTableau, CreerTableauAvec..., CreerDepuisTableau...): the fields'
// parameters with, anywhere among them, the array of another table's
// numbers whose field ChampsDesParametres names, each element one Creer, no
// number returned, then AOption; the result lists the articles of
// TableResultat (the service's table unless named); its result the
// partial-array result (successes counted, unless SansSucces: the loop's
// second form, only the failures reported); with SansResultat, a procedure
// under the policy: nothing reported, or with JournaliserEchecs each element
// that failed under a continuing policy written to the exception journal
// (IJournalException: context "Interface.Method", the exception's class, the
// element's Ident and message). Each element runs in a level of its own (a failed
// element is undone alone when the policy goes on); the whole array in one
// (with GarderPrecedents, the cancelling policy undoes the failed element
// alone and raises, the elements before it staying written; with
// EchecsResultatsSeuls, only a failure carrying a result goes to the policy,
// any other ending the loop and going up unchanged, its element undone
// alone and the ones before it kept).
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
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/noyau/Guid.h"
#include "foundation/services/InterfaceInvocable.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/ServiceDeclareXi.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;
class TXiClientServeur_;

// What a hook sees of the call being run on the school base.
struct TAppelDeclare : TAppelDeclareDe<TBaseXiSco> {};

using THookDeclare = std::function<void(TAppelDeclare& AAppel)>;
using TOperationDeclaree = TOperationDeclareeDe<TAppelDeclare>;
using TLienDeclare = TLienDeclareDe<TBaseXiSco>;
using TDeclarationService = TDeclarationServiceDe<TAppelDeclare>;

// The table of the school base that AAcces (a table accessor of TBaseXiSco)
// returns, as a declaration's Table or a link's Table names it:
//   constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
template <auto AAcces>
TXiClientServeur_* TableSco(TBaseXiSco* ABase) {
  return (ABase->*AAcces)();
}

// A parameter's table named by the parameter's name (LierParametresParNom).
struct TLiaisonParametre {
  TXiClientServeur_* (*Table)(TBaseXiSco* ABase) = nullptr;
  // A whole record of that table (in its stored form on the wire), not a number.
  bool Enregistrement = false;
  TypeControleLien Controle = TypeControleLien::Aucun;
};

// Adds to ADeclaration's links one per parameter of AInterface's methods
// that ALiaisons names, by "Method.Parameter" first, else by the
// parameter's name in every method that has it; an array of numbers
// ("ATableau...", "ANumeros...") by its elements ("<name>.Elements").
// AControles ("Method.Parameter") sets the control of one method's
// parameter. The interface's generated code is read, not its registry: a
// declaration made during the start-up registrations may call it.
void LierParametresParNom(TDeclarationService& ADeclaration, const TInterfaceInvocable& AInterface,
                          const std::map<UString, TLiaisonParametre>& ALiaisons,
                          const std::map<UString, TypeControleLien>& AControles = {});

// The client types the proxies of the school's declared services serve.
inline constexpr uint32_t KTypesDeClientServicesDeclares = 10;

class TServiceDeclare : public TServiceDeclareDe<TAppelDeclare, TServiceNebrix> {
 public:
  TS_CLASSE(TServiceDeclare, TServiceNebrix)
  // ADeclaration outlives the service; see TServiceDeclareDe.
  TServiceDeclare(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase,
                  const TDeclarationService& ADeclaration);

 protected:
  // The association genres of the school base.
  std::vector<TXiClientServeur_*> TablesDuGenre(const TInfoType* AType) override;
  // EOperationNonApplicable, as an interface's placeholder raises.
  void LeverNonApplicable(const UString& AOperation) override;
  // The server's exception journal, when it keeps one.
  void JournaliserEchec(const UString& AContexte, const UString& AClasse,
                        const UString& AMessage) override;
};

// AppelDeclareImbrique, ArticlesDontChampVaut, RemplacerNumeroDansArticles,
// ExecuterSurTableauEnNiveaux: service/base/ServiceDeclareXi.h.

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
