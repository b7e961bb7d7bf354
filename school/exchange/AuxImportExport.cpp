#include "school/exchange/AuxImportExport.h"

#include <algorithm>
#include <vector>

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompactageCours.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/frame/GardesLot.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace {

constexpr size_t KLongueurNomExportGroupe = 8;

UString MajusculesAsciiNomExport(UStringView ATexte) {
  UString r(ATexte);
  for (char16_t& c : r)
    if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
  return r;
}

bool LettreOuChiffreNomExport(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The working name of step 2: ASCII, trimmed, one blank per run, only the
// kept characters, upper case.
UString NomDeTravailExportGroupe(UStringView ANom) {
  UString a;
  for (char16_t c : ANom) a += char16_t(uint8_t(c < 0x80 ? char(c) : CaractereVersAscii(c)));
  size_t d = a.find_first_not_of(u' '), f = a.find_last_not_of(u' ');
  a = d == UString::npos ? UString() : a.substr(d, f - d + 1);
  UString r;
  for (char16_t c : a) {
    if (c == u' ' && !r.empty() && r.back() == u' ') continue;
    if (c == u' ' || c == u'-' || c == u'_' || LettreOuChiffreNomExport(c)) r += c;
  }
  return MajusculesAsciiNomExport(r);
}

}  // namespace

UString TAuxImportExport::NomExportGroupe(const UString& ANomGroupe, const UString& ANomNational,
                                          const TContraintesNomExportGroupe& AContraintes,
                                          bool& AIdentique) {
  if (!ANomNational.empty()) {
    AIdentique = true;
    return ANomNational;
  }
  UString n = NomDeTravailExportGroupe(ANomGroupe);
  size_t LLimite = KLongueurNomExportGroupe;
  char16_t L1 = 0, L2 = 0;
  auto Vrai = [](const std::function<bool(const UString&)>& f, const UString& s) {
    return f && f(s);
  };
  for (;;) {
    if (n.size() > LLimite) n.resize(LLimite);
    if (L1) n += L1;
    if (L2) n += L2;
    while (Vrai(AContraintes.GroupeNationalPorteNom, n)) n.insert(0, u"_");
    while (Vrai(AContraintes.DivisionNationalePorteNom, n)) n.insert(0, u"-");
    if (!Vrai(AContraintes.NomDejaDonne, n) && n.size() <= KLongueurNomExportGroupe) break;
    if (!L1) {
      L1 = u'A';
      if (L2 == 0 && LLimite == KLongueurNomExportGroupe) --LLimite;
    } else if (L1 == u'Z') {
      L1 = 0;
      if (!L2) {
        L2 = u'A';
        --LLimite;
      } else if (L2 == u'Z') {
        throw Exception(Format(RS_NomExportGroupeEpuise, {ANomGroupe}));
      } else {
        ++L2;
      }
    } else {
      ++L1;
    }
  }
  AIdentique = n == MajusculesAsciiNomExport(ANomGroupe);
  return n;
}

bool TAuxImportExport::LeGroupeNumeroEstUtiliseeDansUnCoursExportePourSTS(TBaseXiSco* ABaseXiSco,
                                                                          uint32_t ANumeroGroupe) {
  TXiRelationCoursRessource* t = ABaseXiSco->XiRelationCoursRessource();
  const TypeDomaine LAnnee = ABaseXiSco->ParametresAnnee()->GetDomaineAnneeScolaire();
  for (uint32_t n :
       t->ListerRelationsDeRessourceSurDomaine(TypeGenreRessource::Groupe, ANumeroGroupe, LAnnee)) {
    const TypeCours* c = ABaseXiSco->XiCours()->TrouverArticle(t->Article(n).NumeroCours);
    if (c && c->StatutCours == TypeStatutCours::EnseignementNormal &&
        c->StatutExportationSTSWEB != SESTS_ManuelNonExporter &&
        ABaseXiSco->XiPonderation()->GetValeur(c->NumeroPonderation) > 0)
      return true;
  }
  return false;
}

std::vector<TypeDomaine> TAuxImportExport::PartitionSemaines(
    const TypeDomaine& P, const TypeDomaine& Y, const std::vector<TypeDomaine>& ARelations) {
  auto Intervalle = [](const TypeDomaine& d) {
    TypeDomaine r;
    if (!d.EstVide())
      r.AjouterIntervalle(int32_t(d.PremiereSemaine()), int32_t(d.DerniereSemaine()));
    return r;
  };
  TypeDomaine C = Y * P;
  std::vector<TypeDomaine> L{Intervalle(C)};
  for (const TypeDomaine& d : ARelations) {
    C.EnleverDomaine(d);
    if (d == P) continue;
    const TypeDomaine H = P - d;  // the weeks without this resource
    for (size_t i = 0; i < L.size(); ++i) {
      const TypeDomaine F = L[i], x = F * H;
      if (x.EstVide() || x == F) continue;
      L[i] = x;
      L.insert(L.begin() + std::ptrdiff_t(i) + 1, F - x);
    }
  }
  if (L.size() == 1 && L[0] == P * Y) return {Intervalle(P)};
  std::vector<TypeDomaine> r;
  for (const TypeDomaine& F : L)
    if (F.EstDisjoint(C) && !F.EstDisjoint(P)) r.push_back(F);
  std::sort(r.begin(), r.end(), [](const TypeDomaine& a, const TypeDomaine& b) {
    return TOrdreDomaineListe::Inferieur(a, b);
  });
  return r;
}

void TAuxImportExport::PartitionSemainesCours(TBaseXiSco* ABaseXiSco, uint32_t ACours,
                                              bool AAvecSalles, TypeListeDomaine& APartition) {
  const TypeCours& c = ABaseXiSco->XiCours()->Article(ACours);
  std::vector<TypeDomaine> r;
  if (!c.NumeroCalendrier) {
    TypeDomaine LTout;
    LTout.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
    r.push_back(LTout);
  } else {
    TXiRelationCoursRessource* t = ABaseXiSco->XiRelationCoursRessource();
    std::vector<TypeDomaine> LRelations;
    for (uint32_t n : t->ListerRelationsDuCours(ACours)) {
      const TypeRelationCoursRessource& e = t->Article(n);
      if (e.GenreRessource == TypeGenreRessource::Salle && !AAvecSalles) continue;
      LRelations.push_back(e.DomaineRelation);
    }
    r = PartitionSemaines(c.DomainePotentiel,
                          ABaseXiSco->ParametresAnnee()->GetDomaineAnneeScolaire(), LRelations);
  }
  APartition = TypeListeDomaine();
  for (const TypeDomaine& d : r) APartition.Append(d);
}

void TAuxImportExport::FractionnerCoursParSemaines(TBaseXiSco* ABaseXiSco,
                                                   const std::vector<uint32_t>& ACours,
                                                   bool AAvecSalles, std::vector<uint32_t>& AEchecs,
                                                   std::vector<uint32_t>& ACrees) {
  TGardeFairePlace LFairePlace(ABaseXiSco);
  TXiCours* t = ABaseXiSco->XiCours();
  for (uint32_t c : ACours) {
    if (!t->TrouverArticle(c)) continue;
    TypeListeDomaine LPartition;
    PartitionSemainesCours(ABaseXiSco, c, AAvecSalles, LPartition);
    const std::vector<TypeDomaine> LSets = LPartition.Items();
    if (LSets.size() <= 1) continue;
    std::vector<uint32_t> LCandidats{c};
    for (size_t i = LSets.size(); i-- > 0;) {
      uint32_t LCandidat = 0;
      for (uint32_t k : LCandidats)
        if (const TypeCours* e = t->TrouverArticle(k);
            e && !e->DomainePotentiel.EstDisjoint(LSets[i])) {
          LCandidat = k;
          break;
        }
      uint32_t LNouveau = 0;
      if (!LCandidat || !GetAppelsMoteurCours(ABaseXiSco)
                             ->FractionnerCours(LCandidat, LSets[i], cModeManuel, LNouveau)
                             .EstVide()) {
        AEchecs.push_back(c);
        break;
      }
      if (LNouveau) {
        LCandidats.push_back(LNouveau);
        ACrees.push_back(LNouveau);
      }
    }
  }
}

void TAuxImportExport::PreparerLesGroupes(TBaseXiSco* ABaseXiSco, uint32_t ANumeroEtablissement,
                                          TAssociationCardinalString& AExportGroupes,
                                          bool AFiltreEtablissement) {
  TXiGroupe* LGroupes = ABaseXiSco->XiGroupe();
  TXiGroupeGEP* LGroupesGEP = ABaseXiSco->XiGroupeGEP();
  TXiDivisionGEP* LDivisionsGEP = ABaseXiSco->XiDivisionGEP();
  TXiRelationGroupeComposante* LComposantes = ABaseXiSco->XiRelationGroupeComposante();
  // The base-establishment rows of the establishment (all without filter).
  auto DeLEtablissement = [&](uint32_t ANumeroEtablissementBase) {
    if (!AFiltreEtablissement) return true;
    return ABaseXiSco->XiEtablissementBase()->GetNumeroEtablissement(ANumeroEtablissementBase) ==
           ANumeroEtablissement;
  };
  std::vector<uint32_t> LAvecComposante;
  for (uint32_t r : LComposantes->GetNumerosArticles())
    if (const auto* c = LComposantes->TrouverArticle(r)) LAvecComposante.push_back(c->NumeroGroupe);
  std::sort(LAvecComposante.begin(), LAvecComposante.end());

  for (uint32_t g : LGroupes->GetNumerosArticles()) {
    const TypeGroupe* LGroupe = LGroupes->TrouverArticle(g);
    if (!LGroupe || !std::binary_search(LAvecComposante.begin(), LAvecComposante.end(), g) ||
        !LeGroupeNumeroEstUtiliseeDansUnCoursExportePourSTS(ABaseXiSco, g))
      continue;
    const TypeGroupeGEP* LNational =
        LGroupe->NumeroGroupeGEP ? LGroupesGEP->TrouverArticle(LGroupe->NumeroGroupeGEP) : nullptr;
    TContraintesNomExportGroupe c;
    c.GroupeNationalPorteNom = [&](const UString& ANom) {
      for (uint32_t n : LGroupesGEP->GetNumerosArticles()) {
        const TypeGroupeGEP* e = LGroupesGEP->TrouverArticle(n);
        if (!e || !DeLEtablissement(e->NumeroEtablissementBase)) continue;
        if (MajusculesAsciiNomExport(e->Nom) != ANom) continue;
        // The group's own national group, used by no group, does not count.
        if (n == LGroupe->NumeroGroupeGEP) {
          bool LUtilise = false;
          for (uint32_t a : LGroupes->GetNumerosArticles())
            if (const TypeGroupe* o = LGroupes->TrouverArticle(a);
                o && a != g && o->NumeroGroupeGEP == n)
              LUtilise = true;
          if (!LUtilise) continue;
        }
        return true;
      }
      return false;
    };
    c.DivisionNationalePorteNom = [&](const UString& ANom) {
      for (uint32_t n : LDivisionsGEP->GetNumerosArticles()) {
        const TypeDivisionGEP* e = LDivisionsGEP->TrouverArticle(n);
        if (e && DeLEtablissement(e->NumeroEtablissementBase) &&
            MajusculesAsciiNomExport(e->Nom) == ANom)
          return true;
      }
      return false;
    };
    c.NomDejaDonne = [&](const UString& ANom) {
      uint32_t k = 0;
      UString v;
      for (bool b = AExportGroupes.PremierParCle(k, v); b; b = AExportGroupes.SuivantParCle(k, v))
        if (k != g && v == ANom) return true;
      return false;
    };
    bool LIdentique = false;
    AExportGroupes.SetValeur(
        g, NomExportGroupe(LGroupe->NomKIV, LNational ? LNational->Nom : UString(), c, LIdentique));
  }
}

}  // namespace tessaron
