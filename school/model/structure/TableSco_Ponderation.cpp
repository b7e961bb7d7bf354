// The weightings table.
#include "school/model/structure/TableSco_Ponderation.h"

#include <cmath>

#include "database/XiObj.h"
#include "foundation/noyau/Format.h"
#include "valeurs/FormateurDuree.h"

namespace tessaron {

namespace {

// Values in increasing order; not-a-number (an infinity over an infinity)
// before every number, so that the order stays total.
int ComparerValeursPonderation(const void*, const void* A, const void* B, int) {
  const double a = TXiPonderation::ValeurDe(*static_cast<const TypePonderation*>(A));
  const double b = TXiPonderation::ValeurDe(*static_cast<const TypePonderation*>(B));
  const bool na = std::isnan(a), nb = std::isnan(b);
  // When only A is not a number this gives 0 - 1 = -1, so A goes first; when both are, 0. Without
  // this line every comparison below would be false and not-a-number would pass as equal to every
  // number.
  if (na || nb) return nb - na;
  // The result is -1, 0 or 1. Converting a - b to int instead would make 0.25 and 0.75 look equal.
  return (a > b) - (a < b);
}

}  // namespace

TXiPonderation_Base::TXiPonderation_Base() : TXiSco<TypePonderation>(1) {
  // The pair is unique, not the value: 1/2 and 2/4 can both be rows, and they rank as equal in the
  // index of values, which is why that one is not unique.
  FIndexNumerateurDenominateur = CreerIndex(true, {u"Numerateur", u"Denominateur"});
  FIndexValeur = TIndexComparaison_::CreateParFonction(
      this, DeclIndex(false), &ComparerValeursPonderation, nullptr,
      {GetInfosChamps().GetInfoChamp(u"Numerateur"),
       GetInfosChamps().GetInfoChamp(u"Denominateur")});
}

TXiPonderation::TXiPonderation() : FProteges(std::make_unique<TEnsembleNumerosArticles>(this)) {}

// The set detaches its hook from the table before the table goes.
TXiPonderation::~TXiPonderation() = default;

bool TXiPonderation::PeutModifier(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiPonderation_Base::PeutModifier(ANumero);
}

bool TXiPonderation::PeutSupprimer(uint32_t ANumero) {
  // Protected numbers are barred from deletion only; PeutModifier does not look at them.
  return !EstNumeroDesigne(ANumero) && !EstNumeroProtege(ANumero) &&
         TXiPonderation_Base::PeutSupprimer(ANumero);
}

void TXiPonderation::AjouterNumeroProtege(uint32_t ANumero) {
  VerifierThread();
  ConcretiserTransaction();
  FProteges->Add(ANumero);
}

bool TXiPonderation::EstNumeroProtege(uint32_t ANumero) const {
  return FProteges->Contains(ANumero);
}

double TXiPonderation::ValeurDe(const TypePonderation& AEnregistrement) {
  // A zero denominator counts as the value 0, so no division by zero reaches the sort or the
  // durations: 3/4 gives 0.75, 5/0 gives 0.
  return AEnregistrement.Denominateur == 0
             ? 0.0
             : AEnregistrement.Numerateur / AEnregistrement.Denominateur;
}

double TXiPonderation::GetValeur(uint32_t ANumero) const {
  const TypePonderation* r = TrouverArticle(ANumero);
  // An absent weighting is neutral and gives 1, unlike a row with a zero denominator, which gives
  // 0 and would cancel a duration.
  return r ? ValeurDe(*r) : 1.0;
}

TypeDuree TXiPonderation::AppliquerPonderation(TypeDuree ADuree, uint32_t ANumero) const {
  const TypePonderation* r = TrouverArticle(ANumero);
  return r ? ADuree * ValeurDe(*r) : ADuree;
}

UString TXiPonderation::GetTexte(uint32_t ANumero) const {
  const TypePonderation* r = TrouverArticle(ANumero);
  if (!r) return UString();
  // The separator is read at each call, so the text follows the current setting: with a comma, 1.5
  // over 2 reads "1,5/2".
  const char16_t s = ParametresTextesDurees().Nombres.SeparateurDecimal;
  return FloatToStrGeneral(r->Numerateur, 15, s) + u"/" + FloatToStrGeneral(r->Denominateur, 15, s);
}

uint32_t TXiPonderation::ChercherParFraction(double ANumerateur, double ADenominateur) {
  TypePonderation LCle;
  LCle.Numerateur = ANumerateur;
  LCle.Denominateur = ADenominateur;
  // The search is on the fraction as written: asking for 2 and 4 does not find the row 1/2.
  return IndexNumerateurDenominateur()->Chercher(&LCle, 0);
}

}  // namespace tessaron
