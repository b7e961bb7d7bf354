// The stored forms of the homework (its kind range-checked) and of the
// workbook visas (their author by kind).
#include "school/forms/grading/FormesScoTravailAFaireVisas.h"

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoTrajetSiteZoneOutils.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

TS_RESOURCESTRING(RS_GenreTravailAFaireHorsLimites, u"%s : valeur hors limites %d");

namespace trajet_site_zone {

// --- TRAVAILAFAIRE.

// GenreTAF is a Cardinal in the file and a byte enumeration in memory: a
// stored value outside it is an error of the article, which keeps its kind.
class TNetTravailAFaire : public TNetXiScoType<TypeTravailAFaire, TypeNetTravailAFaire> {
 public:
  TS_CLASSE(TNetTravailAFaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetTravailAFaire& s, TypeTravailAFaire& m,
                                IPtr<IErreur>& e, int32_t) override {
    if (s.GenreTAF <= G2_AFaire)
      m.GenreTAF = static_cast<TypeGenreTravailAFaire>(s.GenreTAF);
    else
      ErreurConversionLecture(
          e, Format(RS_GenreTravailAFaireHorsLimites, {UString(u"GenreTAF"), int64_t(s.GenreTAF)}));
  }
  void ApresConversionVersNet(const TypeTravailAFaire& m, TypeNetTravailAFaire& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.GenreTAF = m.GenreTAF;
  }
};

// --- VISACAHIERDETEXTE.

bool AuteurVisaAvecTable(int64_t AGenre) {
  return AGenre == GIA_Inspecteur || AGenre == GIA_Personnel;
}

// The author: an inspector or a staff member; none for GIA_Administratif,
// "Individu inexistant" for the other kinds.
class TNetVisaCahierDeTexte
    : public TNetXiScoType<TypeVisaCahierDeTexte, TypeNetVisaCahierDeTexte> {
 public:
  TS_CLASSE(TNetVisaCahierDeTexte, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentCahierDeTexte", u"NumeroCahierDeTexte",
                    TXiCahierDeTexte::ClasseStatique(), true));
  }
  void ApresConversionDepuisNet(const TypeNetVisaCahierDeTexte& s, TypeVisaCahierDeTexte& m,
                                IPtr<IErreur>& e, int32_t) override {
    m.NumeroIndividu = 0;
    if (AuteurVisaAvecTable(m.GenreIndividu))
      m.NumeroIndividu =
          TraduireIdentEnNumero(Auteurs(m.GenreIndividu), s.IdentIndividu, true, GetTable(), e);
    else if (m.GenreIndividu != GIA_Administratif)
      ErreurConversionLecture(e, Charger(RS_IndividuInexistant));
  }
  void ApresConversionVersNet(const TypeVisaCahierDeTexte& m, TypeNetVisaCahierDeTexte& s,
                              IPtr<IErreur>& e, uint32_t, int32_t) override {
    s.IdentIndividu = 0;
    if (AuteurVisaAvecTable(m.GenreIndividu))
      s.IdentIndividu =
          TraduireNumeroEnIdent(Auteurs(m.GenreIndividu), m.NumeroIndividu, true, GetTable(), e);
    else if (m.GenreIndividu != GIA_Administratif)
      ErreurConversionEcriture(e, Charger(RS_IndividuInexistant));
  }

 private:
  TXiClientServeur_* Auteurs(int64_t AGenre) const {
    return TableDeGenre(GetBase(), InfoType<TypeGenreIndividuAuteur>(), AGenre);
  }
};

}  // namespace trajet_site_zone

// Qualified names: a unity build may gather other forms' helpers here.
namespace tz = trajet_site_zone;

const TDeclarationTableStockee& DeclarationTravailAFaire() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"TRAVAILAFAIRE", &TXiTravailAFaire::ClasseStatique(),
                    &ConstruireForme<tz::TNetTravailAFaire>, {tz::V20, tz::V20});
  return d;
}

const TDeclarationTableStockee& DeclarationVisaCahierDeTexte() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"VISACAHIERDETEXTE", &TXiVisaCahierDeTexte::ClasseStatique(),
      &ConstruireForme<tz::TNetVisaCahierDeTexte>, {tz::V20, tz::V20, tz::V20, tz::V20});
  return d;
}

void AjouterDeclarationsTravailAFaireVisas(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationTravailAFaire(), &DeclarationVisaCahierDeTexte()})
    AListe.push_back(d);
}

}  // namespace tessaron
