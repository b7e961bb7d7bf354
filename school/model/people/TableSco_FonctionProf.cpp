// The teacher functions table.
#include "school/model/people/TableSco_FonctionProf.h"

#include "database/XiObj.h"

namespace tessaron {

// Creates the label and origin indexes and holds back changes to protected functions. Both
// permission tests look in the protected set first and ask the base class only about numbers
// outside it.
TXiFonctionProf_Base::TXiFonctionProf_Base() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  // The pointer names a pure virtual method, so a call through it reaches the override in
  // TXiFonctionProf; it must not be called until this constructor has returned.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiFonctionProf_Base::FiltreIndexOrigineCreation);
}

TXiFonctionProf::TXiFonctionProf() : FProteges(std::make_unique<TEnsembleNumerosArticles>(this)) {}

// The set detaches its hook from the table before the table goes.
TXiFonctionProf::~TXiFonctionProf() = default;

TypeModeIndexation TXiFonctionProf::FiltreIndexOrigineCreation(
    const TypeFonctionProf& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == TypeOrigineCreationFonctionProf::OCFP_Utilisateur
             ? modeNonIndexe
             : modeUnique;
}

bool TXiFonctionProf::PeutModifier(uint32_t ANumero) {
  return !EstNumeroProtege(ANumero) && TXiFonctionProf_Base::PeutModifier(ANumero);
}

bool TXiFonctionProf::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroProtege(ANumero) && TXiFonctionProf_Base::PeutSupprimer(ANumero);
}

void TXiFonctionProf::AjouterNumeroProtege(uint32_t ANumero) {
  VerifierThread();
  // Comes before the set changes, because a number added inside a transaction has to leave on
  // rollback.
  ConcretiserTransaction();
  FProteges->Add(ANumero);
}

bool TXiFonctionProf::EstNumeroProtege(uint32_t ANumero) const {
  return FProteges->Contains(ANumero);
}

}  // namespace tessaron
