// The classes table.
#include "school/model/structure/TableSco_Classe.h"

#include <utility>

#include "foundation/noyau/ComparaisonLocale.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron {

// --- TXiClasse_Base

TXiClasse_Base::TXiClasse_Base(TCiblesClasse ACibles)
    : TXiSco<TypeClasse>(1), FCibles(std::move(ACibles)) {
  FIndexNom = CreerIndex(true, {u"Nom"});
  FIndexVisibleExtraitNom = CreerIndex(false, {u"!Visible", u"!EstExtrait", u"Nom"});
  FIndexDivisionGEP = CreerIndex(false, {u"NumeroDivisionGEP"});
  // The filter is a pointer to a virtual member, so the rows are classed by the override in
  // TXiClasse, which this constructor does not call.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiClasse_Base::FiltreIndexOrigineCreation);
  FIndexCalendrier = CreerIndex(false, {u"NumeroCalendrierPreferentiel"});
  FIndexContraintes = CreerIndex(false, {u"NumeroContraintes"});
  FIndexEtablissementBase = CreerIndex(false, {u"NumeroEtablissementBase"});
  FIndexExamenScolaire = CreerIndex(false, {u"NumeroExamenScolaire"});
  FIndexFiliere = CreerIndex(false, {u"NumeroFiliere"});
  FIndexMaquetteReleve = CreerIndex(false, {u"NumeroMaquetteReleve"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"});
}

void TXiClasse_Base::DeclarerReferencements() {
  TXiSco<TypeClasse>::DeclarerReferencements();
  // Each entry gives the field, its target table and whether a nil reference is accepted. The
  // three entries with false are the constraints, the base establishment and the grade-sheet
  // layout; ValeursParDefaut fills the last two when their sources are supplied, and does not set
  // NumeroContraintes.
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {
      {u"NumeroCalendrierPreferentiel", FCibles.Calendriers, true},
      {u"NumeroContraintes", FCibles.Contraintes, false},
      {u"NumeroDivisionGEP", FCibles.DivisionsGEP, true},
      {u"NumeroEtablissementBase", FCibles.EtablissementsBase, false},
      {u"NumeroExamenScolaire", FCibles.ExamensScolaires, true},
      {u"NumeroFiliere", FCibles.Filieres, true},
      {u"NumeroMaquetteReleve", FCibles.MaquettesReleve, false},
      {u"NumeroNiveau", FCibles.Niveaux, true},
  };
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

std::vector<uint32_t> TXiClasse_Base::ListerAvec(TIndexComparaison_* AIndex,
                                                 uint32_t TypeClasse::*AChamp, uint32_t AValeur) {
  // Just the field behind AChamp is filled in the key, and the search compares the leading field
  // of the index, so AChamp must be the field that AIndex is built on. For example, FIndexNiveau
  // with NumeroNiveau and 12 lists the classes of level 12.
  TypeClasse LCle;
  LCle.*AChamp = AValeur;
  return AIndex->ChercherNumeros(&LCle, 1);
}

// --- TXiClasse

TXiClasse::TXiClasse(TCiblesClasse ACibles) : TXiClasse_Base(std::move(ACibles)) {}

void TXiClasse::ValeursParDefaut(TypeClasse& AEnregistrement) {
  // The base runs first, so that it cannot overwrite the defaults chosen below.
  TXiClasse_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCCL_Utilisateur;
  AEnregistrement.EstExtrait = false;
  AEnregistrement.EstExtraitPostBac = false;
  AEnregistrement.Visible = true;
  // Without notation parameters the rhythm is Aucun, for which DateDebutDernierePeriodeNotation
  // gives no date.
  AEnregistrement.GenreNotation =
      FCibles.Notation ? FCibles.Notation->GetNotationParDefaut() : TypeGenreNotation::Aucun;
  AEnregistrement.NumeroMaquetteReleve =
      FCibles.MaquettesReleve ? FCibles.MaquettesReleve->NumeroReleveStandard() : 0;
  // Calling an empty std::function throws, hence the test before the call.
  AEnregistrement.NumeroEtablissementBase =
      FCibles.NumeroEtablissementPrincipal ? FCibles.NumeroEtablissementPrincipal() : 0;
  AEnregistrement.PublierBrevet = true;
  AEnregistrement.PublierCompetence = true;
  AEnregistrement.Couleur = CCouleurClasseDefaut;
}

TypeModeIndexation TXiClasse::FiltreIndexOrigineCreation(const TypeClasse& AEnregistrement) const {
  // The unique mode allows one empty class at most; classes of other origins take no part in this
  // index and may be as many as needed.
  return AEnregistrement.OrigineCreation == OCCL_Vide ? modeUnique : modeNonIndexe;
}

bool TXiClasse::PeutModifier(uint32_t ANumero) {
  // The table is built with a single designated number, slot 0, so this test concerns the empty
  // class alone.
  return !EstNumeroDesigne(ANumero) && TXiClasse_Base::PeutModifier(ANumero);
}

bool TXiClasse::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiClasse_Base::PeutSupprimer(ANumero);
}

uint32_t TXiClasse::ChercherClasseParNom(UStringView ANom) {
  TypeClasse LCle;
  LCle.Nom = UString(ANom);
  return FIndexNom->Chercher(&LCle, 0);
}

uint32_t TXiClasse::ChercherClasse(UStringView ANom, bool AApproche) {
  if (!AApproche) return ChercherClasseParNom(ANom);
  TypeClasse LCle;
  LCle.Nom = CleLibelleApproche(ANom);
  bool LTrouve = false;
  // Only the class at this position is examined. LTrouve is not read, because the comparison below
  // decides: if the class found is "3ème", a request for "3EME" returns it; if it is "4A", the
  // result is 0. A position with no row also gives 0.
  const uint32_t n = FIndexNom->NumeroDeRang(FIndexNom->ChercherPosition(&LCle, 0, LTrouve));
  const TypeClasse* r = TrouverArticle(n);
  return r && ComparerSansAccentsNiCasse(r->Nom, ANom) == 0 ? n : 0;
}

std::vector<uint32_t> TXiClasse::ListerClassesDeCalendrier(uint32_t ANumeroCalendrier) {
  return ListerAvec(FIndexCalendrier, &TypeClasse::NumeroCalendrierPreferentiel, ANumeroCalendrier);
}

std::vector<uint32_t> TXiClasse::ListerClassesDeDivisionGEP(uint32_t ANumeroDivisionGEP) {
  return ListerAvec(FIndexDivisionGEP, &TypeClasse::NumeroDivisionGEP, ANumeroDivisionGEP);
}

uint32_t TXiClasse::PremiereClasseDeDivisionGEP(uint32_t ANumeroDivisionGEP) {
  TypeClasse LCle;
  LCle.NumeroDivisionGEP = ANumeroDivisionGEP;
  // Several classes may share a division, and this returns one of them; ListerClassesDeDivisionGEP
  // gives them all.
  return FIndexDivisionGEP->Chercher(&LCle, 1);
}

std::vector<uint32_t> TXiClasse::ListerClassesDEtablissement(uint32_t ANumeroEtablissementBase) {
  return ListerAvec(FIndexEtablissementBase, &TypeClasse::NumeroEtablissementBase,
                    ANumeroEtablissementBase);
}

std::vector<uint32_t> TXiClasse::ListerClassesDExamen(uint32_t ANumeroExamenScolaire) {
  return ListerAvec(FIndexExamenScolaire, &TypeClasse::NumeroExamenScolaire, ANumeroExamenScolaire);
}

std::vector<uint32_t> TXiClasse::ListerClassesDeFiliere(uint32_t ANumeroFiliere) {
  return ListerAvec(FIndexFiliere, &TypeClasse::NumeroFiliere, ANumeroFiliere);
}

std::vector<uint32_t> TXiClasse::ListerClassesDeMaquetteReleve(uint32_t ANumeroMaquetteReleve) {
  return ListerAvec(FIndexMaquetteReleve, &TypeClasse::NumeroMaquetteReleve, ANumeroMaquetteReleve);
}

std::vector<uint32_t> TXiClasse::ListerClassesDeNiveau(uint32_t ANumeroNiveau) {
  return ListerAvec(FIndexNiveau, &TypeClasse::NumeroNiveau, ANumeroNiveau);
}

std::vector<uint32_t> TXiClasse::ListerClassesVisibles() {
  TypeClasse LCle;
  LCle.Visible = true;
  std::vector<uint32_t> r;
  // One key field is compared, so extracted and non-extracted classes are both taken.
  for (uint32_t n : FIndexVisibleExtraitNom->ChercherNumeros(&LCle, 1))
    if (n != NumeroClasseVide()) r.push_back(n);
  // The index groups the classes by EstExtrait before Nom, so its order is not the name order over
  // the whole list. With 6A extracted and 5B and 6C not, the two groups are merged into 5B, 6A,
  // 6C.
  return FIndexNom->TrierNumeros(std::move(r), false);
}

TypeGenreNotation TXiClasse::GetGenreNotation(uint32_t ANumero) const {
  const TypeClasse* r = TrouverArticle(ANumero);
  // Aucun is also a value that a present class can hold, so it does not prove that the row is
  // absent.
  return r ? r->GenreNotation : TypeGenreNotation::Aucun;
}

uint32_t TXiClasse::GetNumeroFiliere(uint32_t ANumero) const {
  const TypeClasse* r = TrouverArticle(ANumero);
  return r ? r->NumeroFiliere : 0;
}

uint32_t TXiClasse::GetNumeroExamenScolaire(uint32_t ANumero) const {
  const TypeClasse* r = TrouverArticle(ANumero);
  return r ? r->NumeroExamenScolaire : 0;
}

uint32_t TXiClasse::GetNumeroNiveau(uint32_t ANumero) const {
  const TypeClasse* r = TrouverArticle(ANumero);
  return r ? r->NumeroNiveau : 0;
}

uint32_t TXiClasse::GetNumeroEtablissementBase(uint32_t ANumero) const {
  const TypeClasse* r = TrouverArticle(ANumero);
  return r ? r->NumeroEtablissementBase : 0;
}

uint32_t TXiClasse::GetNumeroEtablissement(uint32_t ANumero) const {
  const TypeClasse* r = TrouverArticle(ANumero);
  // Goes in two steps, from the class to its base establishment and then through the supplied
  // function to the establishment number; without that function the result is 0.
  return r && FCibles.NumeroEtablissementDeBase
             ? FCibles.NumeroEtablissementDeBase(r->NumeroEtablissementBase)
             : 0;
}

TColor TXiClasse::GetCouleur(uint32_t ANumero) const {
  const TypeClasse* r = TrouverArticle(ANumero);
  return r ? r->Couleur : CCouleurClasseDefaut;
}

TColor TXiClasse::CouleurCommune(std::span<const uint32_t> AClasses) const {
  // The first element is read just below, which an empty span does not allow.
  if (AClasses.empty()) return CCouleurClasseDefaut;
  const TColor c = GetCouleur(AClasses[0]);
  // An absent class counts as having the default colour, so mixing one with classes of another
  // colour gives the default.
  for (uint32_t n : AClasses.subspan(1))
    if (GetCouleur(n) != c) return CCouleurClasseDefaut;
  return c;
}

uint32_t TXiClasse::ChercherClasseParNomDivisionGEP(UStringView ANomDivisionGEP) {
  // The index on Ident gives the order in which the search runs; the plain list of article numbers
  // serves when that index does not exist.
  const std::vector<uint32_t> LNumeros =
      IndexIdent() ? IndexIdent()->ListeNumeros() : GetNumerosArticles();
  // No index covers NomDivisionGEP, so the rows are scanned one by one and the first equal name
  // wins; the cost grows with the number of classes.
  for (uint32_t n : LNumeros) {
    const TypeClasse* r = TrouverArticle(n);
    if (r && r->NomDivisionGEP == ANomDivisionGEP) return n;
  }
  return 0;
}

TDateTime TXiClasse::DateDebutDernierePeriodeNotation(const TypeClasse& AClasse) const {
  const IParametresAnnee* a = FCibles.Annee;
  if (!a) return TDateTime();
  auto LLendemainFinPeriode = [a](TypePeriodeNotationOfficielle APeriode) {
    // Valeur counts days, so adding 1 moves to the next day: a period ending on day 45000 gives
    // 45001.
    return TDateTime(a->GetDateFinPeriodeNotation(static_cast<int32_t>(APeriode)).Valeur + 1);
  };
  switch (AClasse.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      // The last of three terms starts when the second ends; likewise the second semester starts
      // when the first ends.
      return LLendemainFinPeriode(TypePeriodeNotationOfficielle::SecondTrimestre);
    case TypeGenreNotation::Semestrielle:
      return LLendemainFinPeriode(TypePeriodeNotationOfficielle::PremierSemestre);
    case TypeGenreNotation::Annuelle:
      return a->GetPremiereDate();
    default:
      return TDateTime();
  }
}

int32_t TXiClasse::NombreClassesReelles() const {
  // With 31 rows, one of them the designated empty class, the result is 30; with no empty class
  // designated it is 31.
  return NbArticles() - (NumeroClasseVide() != 0 ? 1 : 0);
}

bool TXiClasse::ModifierEstExtrait(uint32_t ANumero, bool AValeur) {
  const TypeClasse* r = TrouverArticle(ANumero);
  // The absent row is tested first because r is read afterwards. PeutModifier is not consulted
  // here, so the empty class has to be refused explicitly.
  if (!r || ANumero == NumeroClasseVide() || r->EstExtrait == AValeur) return false;
  // The stored row is read-only through r, so a full copy is changed and handed over, which keeps
  // the other fields as they were.
  TypeClasse LClasse = *r;
  LClasse.EstExtrait = AValeur;
  // The result is that of DoModifier, so false can also mean that the update itself did not
  // succeed.
  return DoModifier(ANumero, &LClasse);
}

}  // namespace tessaron
