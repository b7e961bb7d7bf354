// The weightings table: factors, a numerator over a denominator such as
// 50/60, by which the durations of courses are multiplied. Beside its rows
// the table keeps the article number of the default weighting
// (NumeroPonderationParDefaut), which can be neither modified nor deleted,
// and a set of protected numbers that cannot be deleted; numbers added to the
// set inside a transaction leave it again when the transaction is rolled
// back (advisory: PeutModifier, PeutSupprimer).
#pragma once

#include <cstdint>
#include <memory>

#include "school/model/core/TableSco.h"
#include "valeurs/Duree.h"

namespace tessaron {

class TEnsembleNumerosArticles;

struct TypePonderation {
  uint32_t Ident = 0;
  double Numerateur = 0;
  double Denominateur = 0;  // (Numerateur, Denominateur) unique
  bool DepuisSTSWEB = false;
};
TS_DECRIRE_RECORD(TypePonderation, (Ident, Numerateur, Denominateur, DepuisSTSWEB))

class TXiPonderation_Base : public TXiSco<TypePonderation> {
 public:
  TS_CLASSE(TXiPonderation_Base, TXiSco<TypePonderation>)
  TXiPonderation_Base();

  TIndexComparaison_* IndexNumerateurDenominateur() const { return FIndexNumerateurDenominateur; }
  // By increasing value (a value that is not a number first), equal values
  // by article number.
  TIndexComparaison_* IndexValeur() const { return FIndexValeur; }

 protected:
  ~TXiPonderation_Base() override = default;

 private:
  TIndexComparaison_* FIndexNumerateurDenominateur;
  TIndexComparaison_* FIndexValeur;
};

class TXiPonderation : public TXiPonderation_Base {
 public:
  TS_CLASSE(TXiPonderation, TXiPonderation_Base)
  TXiPonderation();

  // False for the default weighting.
  bool PeutModifier(uint32_t ANumero) override;
  // False for the default weighting and the protected ones.
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroPonderationParDefaut() const { return NumeroDesigne(0); }
  void SetNumeroPonderationParDefaut(uint32_t ANumero) { DesignerNumero(0, ANumero); }
  void AjouterNumeroProtege(uint32_t ANumero);
  bool EstNumeroProtege(uint32_t ANumero) const;

  // Numerateur / Denominateur, 0 when the denominator is 0.
  static double ValeurDe(const TypePonderation& AEnregistrement);
  // 1 when absent.
  double GetValeur(uint32_t ANumero) const;
  // ADuree times the value of ANumero; unchanged when absent.
  TypeDuree AppliquerPonderation(TypeDuree ADuree, uint32_t ANumero) const;
  // "Numerateur/Denominateur", each in the general format with the decimal
  // separator of the number settings; the empty text when absent.
  UString GetTexte(uint32_t ANumero) const;
  // The row of that fraction, 0 when none.
  uint32_t ChercherParFraction(double ANumerateur, double ADenominateur);

 protected:
  ~TXiPonderation() override;

 private:
  std::unique_ptr<TEnsembleNumerosArticles> FProteges;
};

}  // namespace tessaron
