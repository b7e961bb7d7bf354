// Table verifiers of the school base from their declaration: a declaration
// names the verifier class, the table class it verifies, the correctors of
// its reference fields (deletion, a value read when the verifier is built,
// or a corrector of its own) and the factories of its checks in order. One
// class, TVerificateurTableSco, runs every declaration; it answers the
// declared class name, which the reports and the version patchers use.
//
// The whole-base verifier creates the declared verifiers in the fixed order
// of LignesVerificateursSco (the communication tables first); a row nothing
// declares is not verified. Each verifier unit declares itself once
// (TS_DECLARER_VERIFICATEUR). Main thread only, as the passes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "database/VerificateurTable.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"

namespace tessaron {

class TBaseXiSco;

enum class TypeCorrectionReference : uint8_t { Suppression, Valeur, Propre };

// The value of a modification, read from the base when the verifier is built.
using TValeurCorrectionReference = uint32_t (*)(TBaseXiSco* ABase);
using TFabriqueCorrecteurReference = IPtr<ICorrecteurArticle> (*)(const UString& AChamp);
// A check created for the verifier (article or table check), owned by it.
using TFabriqueVerification = TVerificationUnitaire* (*)();

struct TCorrecteurDeclare {
  // The field's path, parts joined by a point.
  const char16_t* Champ;
  TypeCorrectionReference Genre;
  // Valeur: none gives 0.
  TValeurCorrectionReference Valeur = nullptr;
  // Propre.
  TFabriqueCorrecteurReference Fabrique = nullptr;
};

inline TCorrecteurDeclare Suppression(const char16_t* AChamp) {
  return {AChamp, TypeCorrectionReference::Suppression};
}
inline TCorrecteurDeclare Modification(const char16_t* AChamp,
                                       TValeurCorrectionReference AValeur = nullptr) {
  return {AChamp, TypeCorrectionReference::Valeur, AValeur};
}
inline TCorrecteurDeclare CorrecteurPropre(const char16_t* AChamp,
                                           TFabriqueCorrecteurReference AFabrique) {
  return {AChamp, TypeCorrectionReference::Propre, nullptr, AFabrique};
}
template <class T>
TVerificationUnitaire* FabriquerVerification() {
  return CreerNonCompte<T>();
}

struct TDeclarationVerificateur {
  // TVerificateur<record name>.
  const char16_t* Nom;
  // The class of the verified table (the base's table of that class or of a
  // class derived from it).
  const char16_t* Table;
  std::vector<TCorrecteurDeclare> Correcteurs;
  std::vector<TFabriqueVerification> Verifications;
};

// The values that several declarations give their modifications.
uint32_t MatiereReservee(TBaseXiSco* ABase);
uint32_t EntetePrincipal(TBaseXiSco* ABase);
// The establishment of rank Et_Principal.
uint32_t EtablissementPrincipal(TBaseXiSco* ABase);
// The weighting table's reserved record.
uint32_t PonderationReservee(TBaseXiSco* ABase);

class TVerificateurTableSco : public TVerificateurTable {
 public:
  // TS_CLASSE's members but Classe, which answers the declared class.
  using Parent = TVerificateurTable;
  static const TClasse& ClasseStatique() {
    static const TClasse LClasse{u"TVerificateurTableSco", &TVerificateurTable::ClasseStatique(),
                                 nullptr, nullptr};
    return LClasse;
  }
  // ADeclaration outlives the verifier; without AAvecInit it declares
  // nothing (a verifier of one check).
  TVerificateurTableSco(TBaseXiSco* ABase, TXiClientServeur_* ATable,
                        const TDeclarationVerificateur& ADeclaration, bool AAvecInit = true);
  // The declared class name, a class derived from this one.
  const TClasse& Classe() const override { return FClasse; }
  // The framework's, then the declared correctors and checks in order.
  void Initialiser() override;
  // The declared correctors that the table refused (no such field, or not
  // an unsigned 32-bit one), as the framework drops them.
  const std::vector<UString>& CorrecteursEcartes() const { return FCorrecteursEcartes; }
  const TDeclarationVerificateur& Declaration() const { return FDeclaration; }

 private:
  const TDeclarationVerificateur& FDeclaration;
  UString FNomClasse;
  TClasse FClasse;
  std::vector<UString> FCorrecteursEcartes;
};

// The table of ABase a declaration names; none when the base has none.
TXiClientServeur_* TableDeclaree(TBaseXiSco* ABase, std::u16string_view ANomClasse);

// --- The rows: every verifier of the school base, in creation order.

struct TLigneVerificateurSco {
  const char16_t* Verificateur;
  const char16_t* Table;
  // True for the seven communication tables (created by the parent class).
  bool CP;
};
std::span<const TLigneVerificateurSco> LignesVerificateursSco();

// --- Registration.

// Adds the declaration under its name; returns true. Called at start-up.
bool InscrireVerificateurDeclare(const TDeclarationVerificateur& (*ADeclaration)());
// The declaration of that verifier; none when nothing declares it. Raises
// EInvalidOperation naming a name declared twice or declared without a row.
const TDeclarationVerificateur* VerificateurDeclare(std::u16string_view ANom);
// Every declared verifier name, checked as above.
std::vector<UString> VerificateursDeclares();

#define TS_DECLARER_VERIFICATEUR(AFonction)                        \
  [[maybe_unused]] static const bool TS_Verificateur_##AFonction = \
      ::tessaron::InscrireVerificateurDeclare(&AFonction)

// Declares, and registers, TVerificateur<Nom> of table TXi<Nom> (the
// function Verificateur<Nom>): ACorrecteurs is a braced list of correctors
// in parentheses (or {} for none), the factories of its checks follow in
// order.
#define TS_VERIFICATEUR(Nom, ACorrecteurs, ...)                     \
  const ::tessaron::TDeclarationVerificateur& Verificateur##Nom() { \
    static const ::tessaron::TDeclarationVerificateur d{            \
        u"TVerificateur" #Nom,                                      \
        u"TXi" #Nom,                                                \
        std::vector<::tessaron::TCorrecteurDeclare>                 \
            ACorrecteurs,                                           \
        {__VA_ARGS__}};                                             \
    return d;                                                       \
  }                                                                 \
  TS_DECLARER_VERIFICATEUR(Verificateur##Nom)

// A verifier whose only content is the reference correctors given.
#define TS_VERIFICATEUR_REFERENCES(Nom, ...) TS_VERIFICATEUR(Nom, ({__VA_ARGS__}))

// --- Checks run alone (the verifiers' single-check class methods).

// Runs AVerification (owned from then on) alone on the table of the
// declared verifier AVerificateur in ABase, correcting (CorrigerUnitaire);
// its report goes under AErreurMere ("RÉSUMÉ CORRECTIONS" when nil),
// nothing when it finds nothing.
void CorrigerVerificationSeule(std::u16string_view AVerificateur,
                               TVerificationUnitaire* AVerification, TBaseXiSco* ABase,
                               IPtr<IErreur>& AErreurMere);

// The run of check TV alone on the table of AVerificateur, as the
// patchers' registry takes it.
template <class TV>
TypeExecutionRegleVerification ExecutionVerificationSeule(const char16_t* AVerificateur) {
  return [AVerificateur](TBaseXiSco* ABase, IPtr<IErreur>& AErreurs) {
    CorrigerVerificationSeule(AVerificateur, CreerNonCompte<TV>(), ABase, AErreurs);
  };
}

// Declares at namespace scope the single-check class method
// AVerificateur.AMethode, which runs check TV alone, in the patchers'
// registry.
#define TS_DECLARER_VERIFICATION_SEULE(AVerificateur, AMethode, TV)       \
  [[maybe_unused]] static const ::tessaron::TInscriptionRegleVerification \
      TS_VerificationSeule_##AVerificateur##_##AMethode {                 \
    u## #AVerificateur, u## #AMethode,                                    \
        ::tessaron::ExecutionVerificationSeule<TV>(u## #AVerificateur)    \
  }

}  // namespace tessaron
