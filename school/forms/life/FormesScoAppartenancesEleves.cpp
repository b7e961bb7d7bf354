// The stored form of the pupil memberships: the resource of a membership by
// its kind, the dates of older files brought into the school year.
#include "school/forms/life/FormesScoAppartenancesEleves.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "database/DictionnaireConvertisseurs.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurRelationGroupeEleve.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoRelationsElevesSallesOutils.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace {

// Reported both when reading and when writing, for a kind that is refused or has no table.
const char16_t* const KRessourceInexistanteRES = u"Ressource inexistante";
const char16_t* const KDatesIncoherentesRES = u"Dates incohérentes";

// One bit per product, so a form can serve several products by combining masks. The ordinal must
// stay below 8: a higher bit would be lost in the conversion to uint8_t and leave an empty mask.
constexpr uint8_t KProduitKIVRES = 1u << PCV_KIV;
constexpr uint8_t KProduitMalveroRES = 1u << PCV_MALVERO;

// The whole day of a date (truncated toward zero).
TDateTime JourEntierRES(TDateTime ADate) {
  // Drops the time of day: 45000.75 becomes 45000. A NaN stays NaN, so callers still have to deal
  // with it.
  return std::trunc(ADate.Valeur);
}

const TypeEleve* EleveRES(TBaseXiSco* ABase, uint32_t ANumero) {
  // A null base or the number 0 gives null instead of a search, so the caller must test the
  // result.
  return ABase && ANumero ? ABase->XiEleve()->TrouverArticle(ANumero) : nullptr;
}

// The stored record with a kind beyond the enumeration cleared, so that the
// generic copy leaves the memory kind as it is: the caller reports it.
template <class TNet>
TNet SansGenreHorsLimitesRES(const TNet& AStocke, bool& AHorsLimites) {
  TNet c = AStocke;
  // Salle is taken as the last kind here and again in ConvertirVersNet. A kind added after it
  // would be refused until both tests are changed.
  AHorsLimites = AStocke.GenreRessource > static_cast<uint8_t>(TypeGenreRessource::Salle);
  if (AHorsLimites) c.GenreRessource = 0;
  return c;
}

// Translates the resource of a membership against the table of its kind,
// when the kind is one of AGenres (bit = ordinal); "Ressource inexistante"
// otherwise.
void TraduireRessourceRES(TNetXiSco& AForme, uint32_t AIdent, bool AHorsLimites,
                          TypeRelationRessourceEleve& AMemoire, uint32_t AGenres,
                          IPtr<IErreur>& AErreur) {
  // Cleared first, so that a refused membership is left with no resource instead of an earlier
  // number.
  AMemoire.NumeroRessource = 0;
  const auto g = static_cast<uint32_t>(AMemoire.GenreRessource);
  // The ordinal of the kind selects a bit of the mask: with a mask of 9 (bits 0 and 3), ordinal 3
  // passes and ordinal 2 is refused. The out-of-range flag comes first, so the shift is not
  // evaluated for such a record.
  if (AHorsLimites || ((AGenres >> g) & 1u) == 0) {
    AForme.ErreurConversionLecture(AErreur, KRessourceInexistanteRES);
    return;
  }
  AMemoire.NumeroRessource =
      TraduireIdentEnNumero(AForme.BaseXiSco()->GetTableDeGenreRessource(AMemoire.GenreRessource),
                            AIdent, true, AForme.GetTable(), AErreur);
}

constexpr uint32_t GenresRES(std::initializer_list<TypeGenreRessource> AGenres) {
  uint32_t r = 0;
  // Ordinals 1 and 4, for example, give 2 | 16 = 18. The mask has 32 bits, so an ordinal must stay
  // below 32.
  for (TypeGenreRessource g : AGenres) r |= 1u << static_cast<uint32_t>(g);
  return r;
}

void ReferenceEleveRES(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferenceRES(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique()));
}

}  // namespace

// --- RELATIONRESSOURCEELEVE.

void TNetRelationRessourceEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Only the pupil is declared as a reference. The resource cannot be, since its table depends on
  // the kind held in each record; it is translated by hand after the generic conversion.
  ReferenceEleveRES(r);
}

void TNetRelationRessourceEleve::ConvertirDepuisNet(const TypeNetRelationRessourceEleve& AStocke,
                                                    TypeRelationRessourceEleve& AMemoire,
                                                    IPtr<IErreur>& AErreur, int32_t AMode) {
  bool LHors = false;
  const TypeNetRelationRessourceEleve c = SansGenreHorsLimitesRES(AStocke, LHors);
  TFormeStockeeGenerique::ConvertirDepuisNet(c, AMemoire, AErreur, AMode);
  // The ident comes from the untouched stored record, and the translation has to follow the
  // generic copy because it reads the kind from memory. This form accepts five kinds; the two
  // older ones pass fewer here.
  TraduireRessourceRES(*this, AStocke.IdentRessource, LHors, AMemoire,
                       GenresRES({TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                  TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision,
                                  TypeGenreRessource::Salle}),
                       AErreur);
}

void TNetRelationRessourceEleve::ConvertirVersNet(const TypeRelationRessourceEleve& AMemoire,
                                                  TypeNetRelationRessourceEleve& AStocke,
                                                  IPtr<IErreur>& AErreur, uint32_t ANumero,
                                                  int32_t AMode) {
  TFormeStockeeGenerique::ConvertirVersNet(AMemoire, AStocke, AErreur, ANumero, AMode);
  // The kind is bounded before the table is asked for. A null table then covers both cases, a kind
  // beyond Salle and a kind without a table, and the ident is written as 0.
  TXiClientServeur_* t = AMemoire.GenreRessource > TypeGenreRessource::Salle
                             ? nullptr
                             : BaseXiSco()->GetTableDeGenreRessource(AMemoire.GenreRessource);
  if (!t) {
    ErreurConversionEcriture(AErreur, KRessourceInexistanteRES);
    AStocke.IdentRessource = 0;
    return;
  }
  AStocke.IdentRessource =
      TraduireNumeroEnIdent(t, AMemoire.NumeroRessource, true, GetTable(), AErreur);
}

void TNetRelationRessourceEleveKIVAvant22::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceEleveRES(r);
}

void TNetRelationRessourceEleveKIVAvant22::ConvertirDepuisNet(
    const TypeNetRelationRessourceEleveKIVAvant22& AStocke, TypeRelationRessourceEleve& AMemoire,
    IPtr<IErreur>& AErreur, int32_t AMode) {
  if (AMode == 2) return;
  // Initialising comes before the generic copy, so fields absent from the old layout get a
  // starting value and the stored ones then replace it. The other order would wipe out what was
  // read.
  if (GetTable()) GetTable()->InitialiserArticle(&AMemoire);
  bool LHors = false;
  const TypeNetRelationRessourceEleveKIVAvant22 c = SansGenreHorsLimitesRES(AStocke, LHors);
  TFormeStockeeGenerique::ConvertirDepuisNet(c, AMemoire, AErreur, AMode);
  // A refused resource is reported here, but the method goes on and still adjusts the dates.
  TraduireRessourceRES(*this, AStocke.IdentRessource, LHors, AMemoire,
                       GenresRES({TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}),
                       AErreur);
  // The dates brought into the school year and the pupil's presence.
  TBaseXiSco* b = BaseXiSco();
  if (!b) return;
  const TDateTime F = b->ParametresAnnee()->GetPremiereDate();
  const TDateTime L = b->ParametresAnnee()->GetDerniereDate();
  const TypeEleve* e = EleveRES(b, AMemoire.NumeroEleve);
  const TDateTime E = e ? e->DateEntreeEtablissement : TDateTime();
  const TDateTime S = e ? e->DateSortieEtablissement : TDateTime();
  // With a year from 100 to 400, a start of 50 becomes 120 for a pupil who entered on 120, and 100
  // for one who entered earlier. A start already inside the year is kept without looking at the
  // entry date.
  if (F > AMemoire.DateDebut) AMemoire.DateDebut = std::max(E.Valeur, F.Valeur);
  if (L < AMemoire.DateFin) {
    AMemoire.DateFin = L;
    // An end of 500 becomes 400, or 300 if the pupil left on 300. The test above 0 skips an exit
    // date that is not set, which would otherwise pull the end back before the year.
    if (S > 0 && S < L) AMemoire.DateFin = S;
  }
  // Tested after the adjustment, which can itself reverse the dates: a membership from 50 to 80 in
  // a year starting on 100 now starts after its end. NaN needs its own tests because every
  // ordering comparison with it is false.
  if (AMemoire.DateDebut > AMemoire.DateFin || std::isnan(AMemoire.DateDebut.Valeur) ||
      std::isnan(AMemoire.DateFin.Valeur))
    AbandonnerArticleRES(AErreur, KDatesIncoherentesRES);
}

void TNetRelationRessourceEleveQRVAvant22::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceEleveRES(r);
}

void TNetRelationRessourceEleveQRVAvant22::ConvertirDepuisNet(
    const TypeNetRelationRessourceEleveQRVAvant22& AStocke, TypeRelationRessourceEleve& AMemoire,
    IPtr<IErreur>& AErreur, int32_t AMode) {
  if (AMode == 2) return;
  if (GetTable()) GetTable()->InitialiserArticle(&AMemoire);
  bool LHors = false;
  const TypeNetRelationRessourceEleveQRVAvant22 c = SansGenreHorsLimitesRES(AStocke, LHors);
  TFormeStockeeGenerique::ConvertirDepuisNet(c, AMemoire, AErreur, AMode);
  // The times go before the dates are compared, so a membership from 10.75 to 10.25 becomes a
  // single day, 10 to 10, and counts as coherent.
  AMemoire.DateDebut = JourEntierRES(AMemoire.DateDebut);
  AMemoire.DateFin = JourEntierRES(AMemoire.DateFin);
  // A group membership is not kept as a record of this table: it is handed to the converter, then
  // abandoned. The out-of-range flag is tested too, because the memory kind then says nothing
  // about the stored one.
  if (!LHors && AMemoire.GenreRessource == TypeGenreRessource::Groupe) {
    AMemoire.NumeroRessource =
        TraduireIdentEnNumero(BaseXiSco() ? BaseXiSco()->XiGroupe() : nullptr,
                              AStocke.IdentRessource, true, GetTable(), AErreur);
    TDictionnaireConvertisseurs* d = GetConvertisseurs();
    if (d && d->ContainsKey(KNomConvertisseurRelGroupeEleve)) {
      // The pointer is borrowed from the dictionary. The cast gives null if another type is
      // registered under this name, and the membership is then not handed over.
      auto* LConvertisseur = dynamic_cast<TConvertisseurRelationGroupeEleveQRVAvant22*>(
          d->Get(KNomConvertisseurRelGroupeEleve).get());
      // Only coherent dates (NaN compares false both ways: not handed).
      if (LConvertisseur && AMemoire.DateDebut <= AMemoire.DateFin)
        LConvertisseur->AjouterGroupeEleve(AMemoire.NumeroEleve, AMemoire.NumeroRessource,
                                           AMemoire.DateDebut, AMemoire.DateFin);
    }
    // Reached with or without a converter and whatever the dates, so no group membership goes on
    // to the translation below.
    AbandonnerArticleRES(AErreur);
    return;
  }
  TraduireRessourceRES(*this, AStocke.IdentRessource, LHors, AMemoire,
                       GenresRES({TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}),
                       AErreur);
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationRessourceEleve() {
  // Built once, on the first call, and kept until the program ends. Its address therefore stays
  // valid in the lists that store it.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"RELATIONRESSOURCEELEVE", &TXiRelationRessourceEleve::ClasseStatique(),
                      &ConstruireForme<TNetRelationRessourceEleve>,
                      {KVersion20RES, TypeVersion(), TypeVersion(), TypeVersion()});
    // Both older forms carry the same version bound, so the product mask is what tells them apart.
    r.FormesAnciennes = {
        {KVersion22RES, &ConstruireForme<TNetRelationRessourceEleveKIVAvant22>, KProduitKIVRES},
        {KVersion22RES, &ConstruireForme<TNetRelationRessourceEleveQRVAvant22>,
         KProduitMalveroRES}};
    r.Convertisseurs = [](TNetBase& ABase, TDictionnaireConvertisseurs& ADictionnaire) {
      // The same product and version as the QRV form, the one that looks this converter up.
      if (ABase.GetProduit() != PCV_MALVERO || !(ABase.GetVersion() < KVersion22RES)) return;
      // A converter already registered is kept, along with the memberships it may have received.
      if (ADictionnaire.ContainsKey(KNomConvertisseurRelGroupeEleve)) return;
      auto* b = dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
      if (!b) return;
      ADictionnaire.AjouterConvertisseur(
          KNomConvertisseurRelGroupeEleve,
          IPtr<IInterface>(Nouveau<TConvertisseurRelationGroupeEleveQRVAvant22>(b)));
    };
    return r;
  }();
  return d;
}

void AjouterDeclarationsAppartenancesEleves(TListeDeclarationsTables& AListe) {
  // The list stores the address and not a copy, which the static declaration allows.
  AListe.push_back(&DeclarationRelationRessourceEleve());
}

}  // namespace tessaron
