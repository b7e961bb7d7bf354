// A plain store of place diagnostics written from their description alone,
// the reference of the sparse store's tests and benchmark: every place holds
// the weeks of each of the 73 causes, their subject pairs and, per week, the
// sorted linked parts; emptying a store empties every place. Resource
// entries are found by a scan from entry 3 shortcut by the current entry,
// in pages of ten.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Diagnostics.h"

namespace tessaron::essai {

// The filter is applied when a domain is added and again when causes are read. Subject pairs
// belong to a cause at a place, whatever the week, while linked parts belong to a week at a place,
// whatever the cause.
class TDiagnosticDense {
 public:
  TDiagnosticDense(uint32_t ANombre, const TypeDomaine& AFiltre)
      : FFiltre(AFiltre), FTable(ANombre) {}

  void Initialiser() {
    for (TypeCase& c : FTable) Vider(c);
  }
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACause, uint32_t AMat1,
               uint32_t AMat2, uint32_t APartie) {
    // The filter comes before the test, so a domain wholly outside it leaves no cause, no subjects
    // and no linked part. With a filter of weeks 1 to 10, weeks 11 and 12 store nothing.
    const TypeDomaine d = ADomaine * FFiltre;
    if (ACause == DiagAucun || d.EstVide()) return;
    FTable[APlace].Diagnostics[ACause].AjouterDomaine(d);
    SetMatieres(ACause, APlace, AMat1, AMat2);
    AjouterPartieLiee(d, APlace, APartie);
  }
  // Keeps the first two distinct pairs of a cause, with a zero first subject meaning no pair. The
  // sequence (1,2), (1,2), (3,4), (5,6) leaves 1, 2, 3, 4: the repeat is ignored and the last pair
  // finds no room.
  void SetMatieres(TypeDiagnostic ACause, uint32_t APlace, uint32_t AMat1, uint32_t AMat2) {
    if (AMat1 == 0) return;
    TypeMatieresDuDiagnostic& m = FTable[APlace].Matieres[ACause];
    if (m.Mat1 == 0) {
      m.Mat1 = AMat1;
      m.Mat2 = AMat2;
    } else if (m.Mat1Bis == 0 && !(m.Mat1 == AMat1 && m.Mat2 == AMat2)) {
      m.Mat1Bis = AMat1;
      m.Mat2Bis = AMat2;
    }
  }
  void AjouterPartieLiee(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t APartie) {
    if (APartie == 0) return;
    for (int32_t s = 1; s <= 52; ++s) {
      if (!ADomaine.Contient(s)) continue;
      std::vector<uint32_t>& v = FTable[APlace].PartiesLiees[size_t(s - 1)];
      // Each week's list stays sorted and free of duplicates, so lists compare equal whatever the
      // order of the writes.
      if (std::find(v.begin(), v.end(), APartie) == v.end()) {
        v.push_back(APartie);
        std::sort(v.begin(), v.end());
      }
    }
  }
  TypeDiagnostics GetDiagnosticsSemaine(int32_t ASemaine, uint32_t APlace) const {
    TypeDiagnostics r;
    if (!FFiltre.Contient(ASemaine)) return r;
    for (int c = 0; c < KNombreDiagnostics; ++c)
      if (FTable[APlace].Diagnostics[size_t(c)].Contient(ASemaine)) r.Inclure(TypeDiagnostic(c));
    return Masquer(r);
  }
  TypeDiagnostics GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace) const {
    TypeDiagnostics r;
    const TypeDomaine d = ADomaine * FFiltre;
    if (d.EstVide()) return r;
    for (int c = 0; c < KNombreDiagnostics; ++c)
      if (!(FTable[APlace].Diagnostics[size_t(c)] * d).EstVide()) r.Inclure(TypeDiagnostic(c));
    return Masquer(r);
  }
  TypeMatieresParDiagnostic GetMatieres(uint32_t APlace) const { return FTable[APlace].Matieres; }
  // The union over the weeks asked for. A part linked in several weeks is collected once for each,
  // hence the sort and the removal of repeats.
  std::vector<uint32_t> GetPartiesLiees(const TypeDomaine& ADomaine, uint32_t APlace) const {
    std::vector<uint32_t> r;
    for (int32_t s = 1; s <= 52; ++s)
      if (ADomaine.Contient(s))
        for (uint32_t p : FTable[APlace].PartiesLiees[size_t(s - 1)]) r.push_back(p);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
  }
  // Replaces the whole place, including its causes in weeks outside ADomaine, its subjects and its
  // linked parts. An empty set therefore clears the place, whereas a domain with no week in the
  // filter leaves it untouched.
  void SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace,
                      const TypeDiagnostics& AValeur) {
    const TypeDomaine d = ADomaine * FFiltre;
    if (d.EstVide()) return;
    Vider(FTable[APlace]);
    for (int c = 0; c < KNombreDiagnostics; ++c)
      if (AValeur.Contient(TypeDiagnostic(c))) Ajouter(d, APlace, TypeDiagnostic(c), 0, 0, 0);
  }

 private:
  // Diagnostics and Matieres are indexed by cause; PartiesLiees is indexed by week less one.
  struct TypeCase {
    std::array<TypeDomaine, KNombreDiagnostics> Diagnostics{};
    TypeMatieresParDiagnostic Matieres{};
    std::array<std::vector<uint32_t>, 52> PartiesLiees;
  };
  static void Vider(TypeCase& c) {
    c.Diagnostics.fill({});
    c.Matieres.fill({});
    for (auto& v : c.PartiesLiees) v.clear();
  }
  // Both causes stay stored and the second is hidden at reading only, so the order in which they
  // were added does not matter. The two causes need not share a week: a domain that meets both
  // hides the second.
  static TypeDiagnostics Masquer(TypeDiagnostics r) {
    if (r.Contient(DiagDemiPensionPasDeService)) r.Exclure(DiagDemiPensionMaximaDepasses);
    return r;
  }

  TypeDomaine FFiltre;
  std::vector<TypeCase> FTable;
};

// Entry 0 accumulates what is added for courses and resources, entry 1 holds the causes given for
// ranges of places, and entry 2 those of the course. Entries from 3 on belong to one resource
// each, in order of first use and without gaps.
class TDiagnosticsDense {
 public:
  // A Numero of 0 marks an unused entry, which is where the scans stop.
  struct TypeEntree {
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;
    std::unique_ptr<TDiagnosticDense> Diag;
  };

  // One place more than asked for is kept as a spare, numbered ANbPlaces. The table has 11 entries
  // because the last index of a page count is FPages * 10: 3 to 10 make room for eight resources
  // on the first page.
  TDiagnosticsDense(TBaseXiSco* ABase, uint32_t ANbPlaces, const TypeDomaine& AFiltre)
      : FBase(ABase), FFiltre(AFiltre), FNombrePlaces(ANbPlaces + 1), FTable(11) {
    for (int i = 0; i < 3; ++i)
      FTable[size_t(i)].Diag = std::make_unique<TDiagnosticDense>(FNombrePlaces, AFiltre);
  }

  uint32_t NombrePages() const { return FPages; }
  const std::vector<TypeEntree>& Table() const { return FTable; }
  // Entries 3.. in use.
  uint32_t NombreRessources() const {
    uint32_t n = 0;
    while (3 + n <= FPages * 10 && FTable[3 + n].Numero != 0) ++n;
    return n;
  }

  // Starts an evaluation. The context is kept by pointer and read again at later writes, so it
  // must outlive its use here. A null context only empties the store.
  void Initialiser(const TContexteContraintes* AContexte) {
    // Resource entries have no gaps, so the first one without a table ends the clearing.
    for (uint32_t i = 3; i <= FPages * 10 && FTable[i].Diag; ++i) FTable[i] = {};
    // The shortcut must be dropped along with the entries it could point to.
    FCourant = 0;
    for (int i = 0; i < 3; ++i) FTable[size_t(i)].Diag->Initialiser();
    if (FPages > 1) {
      FTable.resize(11);
      FPages = 1;
    }
    FContexte = AContexte;
    FCouleursPartielles = false;
    if (!AContexte) return;
    const uint32_t ppj = AContexte->InfoBase.PlacesParJour, duree = AContexte->CoursAEvaluer.Duree;
    // A course of duree places cannot start on the last duree - 1 places of a day. With 8 places
    // and a duration of 3, day 1 marks places 7 and 6. The bound k <= ppj keeps a course longer
    // than a day from marking places of the day before.
    for (uint32_t d = 1; d <= AContexte->InfoBase.JoursParSemaine; ++d)
      for (uint32_t k = 1; k < duree && k <= ppj; ++k) {
        FTable[0].Diag->Ajouter(Toutes(), d * ppj - k, DiagHorsGrille, 0, 0, 0);
        FTable[2].Diag->Ajouter(Toutes(), d * ppj - k, DiagHorsGrille, 0, 0, 0);
      }
    // Read once here; a change in the context takes effect at the next call.
    FCouleursPartielles = AContexte->AvecCouleursPartielles(AContexte->CoursAEvaluer.Numero);
  }

  // Finds the entry of a resource, or makes one if ACreer. The pointer survives growth of the
  // table, since each entry owns its table through a unique_ptr, but not the next Initialiser.
  TDiagnosticDense* Ressource(TypeGenreRessource AGenre, uint32_t ANumero, bool ACreer) {
    auto egal = [&](const TypeEntree& e) { return e.Numero == ANumero && e.Genre == AGenre; };
    if (FCourant >= 3 && FCourant <= FPages * 10 && egal(FTable[FCourant]))
      return FTable[FCourant].Diag.get();
    // Ends on the matching entry, on the first unused one, or just past the last page.
    uint32_t i = 3;
    while (i <= FPages * 10 && FTable[i].Numero != 0 && !egal(FTable[i])) ++i;
    if (i <= FPages * 10 && FTable[i].Numero != 0) {
      FCourant = i;
      return FTable[i].Diag.get();
    }
    if (!ACreer) return nullptr;
    // The ninth resource arrives at i = 11 with one page, so the table grows to 21 entries.
    if (i > FPages * 10) FTable.resize(++FPages * 10 + 1);
    FTable[i] = {AGenre, ANumero, std::make_unique<TDiagnosticDense>(FNombrePlaces, FFiltre)};
    FCourant = i;
    return FTable[i].Diag.get();
  }

  // The week form passes the linked part to entries 0 and 2 as well, which the domain form does
  // not. A cause for a resource needs a context, since the resource comes from it.
  void Ajouter(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
               uint32_t AMat1, uint32_t AMat2, uint32_t APartie) {
    if (ACause == DiagAucun || !FFiltre.Contient(ASemaine) || Refusee(APlace)) return;
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    FTable[0].Diag->Ajouter(d, APlace, ACause, AMat1, AMat2, APartie);
    if (AGenre == TypeGenreDiagnostic::DiagnoPourCours) {
      FTable[2].Diag->Ajouter(d, APlace, ACause, AMat1, AMat2, APartie);
      return;
    }
    const TypeRessourceContexte& r = FContexte->RessourceAEvaluer;
    Ressource(r.Genre, r.Numero, true)->Ajouter(d, APlace, ACause, AMat1, AMat2, APartie);
    // A part's cause is repeated under its class, without the linked part.
    if (r.Genre == TypeGenreRessource::PartieDivision)
      Ressource(TypeGenreRessource::Classe, FBase->XiPartieDeClasse()->GetNumeroClasse(r.Numero),
                true)
          ->Ajouter(d, APlace, ACause, AMat1, AMat2, 0);
  }
  // The resource is read from the context even for a course cause, so a context must be set.
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACause,
               TypeGenreDiagnostic AGenre, uint32_t AMat1, uint32_t AMat2, uint32_t APartie) {
    if (Refusee(APlace)) return;
    AjouterPourRessource(FContexte->RessourceAEvaluer.Genre, FContexte->RessourceAEvaluer.Numero,
                         ADomaine, APlace, ACause, AGenre, AMat1, AMat2, APartie);
  }
  // Takes its resource from the caller and does not test the single place option, so it writes at
  // any place even when that option is on.
  void AjouterPourRessource(TypeGenreRessource AGenreR, uint32_t ANumero,
                            const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACause,
                            TypeGenreDiagnostic AGenre, uint32_t AMat1, uint32_t AMat2,
                            uint32_t APartie) {
    const TypeDomaine d = ADomaine * FFiltre;
    if (ACause == DiagAucun || d.EstVide()) return;
    FTable[0].Diag->Ajouter(d, APlace, ACause, AMat1, AMat2, 0);
    if (AGenre == TypeGenreDiagnostic::DiagnoPourRessource) {
      Ressource(AGenreR, ANumero, true)->Ajouter(d, APlace, ACause, AMat1, AMat2, APartie);
      if (AGenreR == TypeGenreRessource::PartieDivision)
        Ressource(TypeGenreRessource::Classe, FBase->XiPartieDeClasse()->GetNumeroClasse(ANumero),
                  true)
            ->Ajouter(d, APlace, ACause, AMat1, AMat2, 0);
    } else {
      FTable[2].Diag->Ajouter(d, APlace, ACause, AMat1, AMat2, 0);
    }
  }
  // Both ends are included. With the single place option the whole range is dropped, even where it
  // covers that place.
  void AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                        TypeDiagnostic ACause) {
    const TypeDomaine d = ADomaine * FFiltre;
    if (d.EstVide() || (FContexte && FContexte->AvecOption(oeAvecPlaceUnique))) return;
    for (uint32_t p = ADebut; p <= AFin; ++p) FTable[1].Diag->Ajouter(d, p, ACause, 0, 0, 0);
  }
  void SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AIndice,
                      const TypeDiagnostics& AV) {
    FTable[AIndice].Diag->SetDiagnostics(ADomaine * FFiltre, APlace, AV);
  }
  // Without partial colours the answer is worked out from entry 0 over the starts of the course
  // that would cover APlace.
  TypeDiagnostics DiagnosticsPlageAdapte(const TypeDomaine& ADomaine, uint32_t APlace) const {
    if (FCouleursPartielles) return FTable[1].Diag->GetDiagnostics(ADomaine, APlace);
    TypeDiagnostics r{DiagIndisponibiliteCours, DiagOccupe};
    if (!FContexte) return r;
    const uint32_t ppj = FContexte->InfoBase.PlacesParJour;
    // Starts stay within the day: at place 9, with 8 places a day and a duration of 3, 9 % 8 + 1 =
    // 2 leaves starts 9 and 8.
    const uint32_t n = std::min(APlace % ppj + 1, FContexte->CoursAEvaluer.Duree);
    for (uint32_t c = 0; c < n && !r.EstVide(); ++c) {
      // Each cause survives only if every start supports it. One start that is on the grid and
      // without a cause of group A is enough to remove DiagOccupe, and one without a cause of
      // group B removes the other.
      const TypeDiagnostics s = FTable[0].Diag->GetDiagnostics(ADomaine, APlace - c);
      if (!s.Contient(DiagHorsGrille) && (s * DiagnosticsGroupeA()).EstVide())
        r.Exclure(DiagOccupe);
      if ((s * DiagnosticsGroupeB()).EstVide()) r.Exclure(DiagIndisponibiliteCours);
    }
    return r;
  }

 private:
  static TypeDomaine Toutes() { return TypeDomaine::DepuisValeur(TypeDomaine::Masque); }
  bool Refusee(uint32_t APlace) const {
    return FContexte && FContexte->AvecOption(oeAvecPlaceUnique) &&
           APlace != FContexte->CoursAEvaluer.PlaceUnique;
  }

  TBaseXiSco* FBase;
  TypeDomaine FFiltre;
  uint32_t FNombrePlaces;
  // The highest usable index of FTable is FPages * 10.
  uint32_t FPages = 1;
  // The last resource entry found or created, 0 when there is none.
  uint32_t FCourant = 0;
  std::vector<TypeEntree> FTable;
  const TContexteContraintes* FContexte = nullptr;
  bool FCouleursPartielles = false;
};

}  // namespace tessaron::essai
