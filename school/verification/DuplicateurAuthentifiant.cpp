#include "school/verification/DuplicateurAuthentifiant.h"

#include <functional>
#include <string>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {

namespace {

// What the duplicator does with one holder table, through its service.
struct TTitulaires {
  const char16_t* Classe;
  TXiClientServeur_* (*Table)(TBaseXiSco*);
  // The kind by which holder n refers to login a; raises when unreadable.
  TypeGenreAuthentifiant (*Genre)(TBaseXiSco*, uint32_t n, uint32_t a);
  void (*Affecter)(TBaseXiSco*, uint32_t n, TypeGenreAuthentifiant);
  // The population of the copies; none: the shared login's.
  bool AvecConnexion;
  TypeGenreConnexion Connexion;
  // Pupils and internship masters: the name alone, then the password.
  bool NomSepare;
  void (*ModifierNom)(TBaseXiSco*, uint32_t n, TypeAuthentifiant& c);
  void (*ModifierMotDePasse)(TBaseXiSco*, uint32_t n, TypeAuthentifiant& c);
  // GAut_ENT, GAut_CAS, GAut_Tulvanex.
  void (*ModifierAutre)(TBaseXiSco*, uint32_t n, TypeGenreAuthentifiant, TypeAuthentifiant& c);
};

// Nebrix, CAS, ENT, Tulvanex in that order; Nebrix when none matches.
template <class T>
TypeGenreAuthentifiant GenreDe(const T& r, uint32_t a) {
  if (r.NumeroAuthentifiant == a) return GAut_Nebrix;
  if (r.NumeroAuthentifiantCAS == a) return GAut_CAS;
  if (r.NumeroAuthentifiantENT == a) return GAut_ENT;
  if constexpr (requires { r.NumeroAuthentifiantTulvanex; })
    if (r.NumeroAuthentifiantTulvanex == a) return GAut_Tulvanex;
  return GAut_Nebrix;
}
template <class TTable, class TRecord>
TypeGenreAuthentifiant LireGenre(TTable* t, uint32_t n, uint32_t a) {
  TRecord r;
  t->LireExistant(n, r);
  return GenreDe(r, a);
}

template <class I>
void Affecter(TBaseXiSco* b, uint32_t n, TypeGenreAuthentifiant g) {
  ServiceRequis<I>(b)->AffecterAuthentifiantInitialDeGenre(n, g);
}

const TTitulaires KInspecteurs{
    u"TXiInspecteurPedagogique",
    &TableSco<&TBaseXiSco::XiInspecteurPedagogique>,
    [](TBaseXiSco* b, uint32_t n, uint32_t a) {
      return LireGenre<TXiInspecteurPedagogique, TypeInspecteurPedagogique>(
          b->XiInspecteurPedagogique(), n, a);
    },
    &Affecter<IServiceInspecteurPedagogique>,
    true,
    GConnex_Academie,
    false,
    [](TBaseXiSco* b, uint32_t n, TypeAuthentifiant& c) {
      ServiceRequis<IServiceInspecteurPedagogique>(b)->ModifierAuthentifiant(n, c, false);
    },
    nullptr,
    [](TBaseXiSco* b, uint32_t n, TypeGenreAuthentifiant g, TypeAuthentifiant& c) {
      auto s = ServiceRequis<IServiceInspecteurPedagogique>(b);
      if (g == GAut_ENT) s->ModifierLoginENT(n, c.Login);
      if (g == GAut_CAS) s->ModifierAuthentifiantCAS(n, c, false);
    }};

const TTitulaires KResponsables{
    u"TXiResponsable",
    &TableSco<&TBaseXiSco::XiResponsable>,
    [](TBaseXiSco* b, uint32_t n, uint32_t a) {
      return LireGenre<TXiResponsable, TypeResponsable>(b->XiResponsable(), n, a);
    },
    &Affecter<IServiceResponsable>,
    true,
    GConnex_Resp,
    false,
    [](TBaseXiSco* b, uint32_t n, TypeAuthentifiant& c) {
      ServiceRequis<IServiceResponsable>(b)->ModifierAuthentifiant(n, c, false);
    },
    nullptr,
    [](TBaseXiSco* b, uint32_t n, TypeGenreAuthentifiant g, TypeAuthentifiant& c) {
      auto s = ServiceRequis<IServiceResponsable>(b);
      if (g == GAut_ENT) s->ModifierAuthentifiantENT(n, c, false);
      if (g == GAut_CAS) s->ModifierAuthentifiantCAS(n, c, false);
    }};

const TTitulaires KProfesseurs{
    u"TXiProfesseur",
    &TableSco<&TBaseXiSco::XiProfesseur>,
    [](TBaseXiSco* b, uint32_t n, uint32_t a) {
      return LireGenre<TXiProfesseur, TypeProfesseur>(b->XiProfesseur(), n, a);
    },
    &Affecter<IServiceProfesseur>,
    true,
    GConnex_PersonnelProfs,
    false,
    [](TBaseXiSco* b, uint32_t n, TypeAuthentifiant& c) {
      ServiceRequis<IServiceProfesseur>(b)->ModifierAuthentifiant(n, c, false);
    },
    nullptr,
    [](TBaseXiSco* b, uint32_t n, TypeGenreAuthentifiant g, TypeAuthentifiant& c) {
      auto s = ServiceRequis<IServiceProfesseur>(b);
      if (g == GAut_ENT) s->ModifierAuthentifiantENT(n, c, false);
      if (g == GAut_CAS) s->ModifierAuthentifiantCAS(n, c, false);
      if (g == GAut_Tulvanex) s->ModifierAuthentifiantTulvanex(n, c, false);
    }};

const TTitulaires KPersonnels{
    u"TXiPersonnel",
    &TableSco<&TBaseXiSco::XiPersonnel>,
    [](TBaseXiSco* b, uint32_t n, uint32_t a) {
      return LireGenre<TXiPersonnel, TypePersonnel>(b->XiPersonnel(), n, a);
    },
    &Affecter<IServicePersonnel>,
    true,
    GConnex_PersonnelProfs,
    false,
    [](TBaseXiSco* b, uint32_t n, TypeAuthentifiant& c) {
      ServiceRequis<IServicePersonnel>(b)->ModifierAuthentifiant(n, c, false);
    },
    nullptr,
    [](TBaseXiSco* b, uint32_t n, TypeGenreAuthentifiant g, TypeAuthentifiant& c) {
      auto s = ServiceRequis<IServicePersonnel>(b);
      if (g == GAut_ENT) s->ModifierLoginENT(n, c.Login);
      if (g == GAut_CAS) s->ModifierAuthentifiantCAS(n, c, false);
    }};

const TTitulaires KMaitresDeStage{
    u"TXiMaitreDeStage",
    &TableSco<&TBaseXiSco::XiMaitreDeStage>,
    [](TBaseXiSco* b, uint32_t n, uint32_t a) {
      return LireGenre<TXiMaitreDeStage, TypeMaitreDeStage>(b->XiMaitreDeStage(), n, a);
    },
    &Affecter<IServiceMaitreDeStage>,
    false,
    GConnex_MaitresStages,
    true,
    [](TBaseXiSco* b, uint32_t n, TypeAuthentifiant& c) {
      ServiceRequis<IServiceMaitreDeStage>(b)->ModifierLogin(n, c.Login);
    },
    [](TBaseXiSco* b, uint32_t n, TypeAuthentifiant& c) {
      ServiceRequis<IServiceMaitreDeStage>(b)->ModifierMotDePasse(n, c.MotDePasse, c.MasquerMDP);
    },
    [](TBaseXiSco* b, uint32_t n, TypeGenreAuthentifiant g, TypeAuthentifiant& c) {
      auto s = ServiceRequis<IServiceMaitreDeStage>(b);
      if (g == GAut_ENT) s->ModifierLoginENT(n, c.Login);
      if (g == GAut_CAS) s->ModifierLoginCAS(n, c.Login);
    }};

const TTitulaires KEleves{
    u"TXiEleve",
    &TableSco<&TBaseXiSco::XiEleve>,
    [](TBaseXiSco* b, uint32_t n, uint32_t a) {
      return LireGenre<TXiEleve, TypeEleve>(b->XiEleve(), n, a);
    },
    &Affecter<IServiceEleve>,
    false,
    GConnex_Eleves,
    true,
    [](TBaseXiSco* b, uint32_t n, TypeAuthentifiant& c) {
      ServiceRequis<IServiceEleve>(b)->ModifierLogin(n, c.Login);
    },
    [](TBaseXiSco* b, uint32_t n, TypeAuthentifiant& c) {
      ServiceRequis<IServiceEleve>(b)->ModifierMotDePasse(n, c.MotDePasse, c.MasquerMDP);
    },
    [](TBaseXiSco* b, uint32_t n, TypeGenreAuthentifiant g, TypeAuthentifiant& c) {
      auto s = ServiceRequis<IServiceEleve>(b);
      if (g == GAut_ENT) s->ModifierLoginENT(n, c.Login);
      if (g == GAut_CAS) s->ModifierLoginCAS(n, c.Login);
    }};

// Indexes into KTitulaires.
enum : int { TInspecteurs, TResponsables, TProfesseurs, TPersonnels, TMaitres, TEleves };
const TTitulaires* const KTitulaires[] = {&KInspecteurs, &KResponsables,   &KProfesseurs,
                                          &KPersonnels,  &KMaitresDeStage, &KEleves};
// The copy-back's order.
constexpr int KOrdreCopie[] = {TEleves,     TInspecteurs, TMaitres,
                               TPersonnels, TProfesseurs, TResponsables};

}  // namespace

void TDuplicateurAuthentifiant::DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                        TBaseXiSco* ABaseXiSco) {
  FBaseXiSco = ABaseXiSco;
  FNumeroAuthentifiant = ANumeroAuthentifiant;
  FDictionnaireReferencant.clear();
  FDictionnaireGenre.clear();
  FABout.clear();
  TXiAuthentifiant* LLogins = ABaseXiSco->XiAuthentifiant();
  if (!LLogins->Lire(ANumeroAuthentifiant, FAuthentifiant)) return;
  // Every holder a fresh login of the kind it holds the shared one by.
  for (int i = TInspecteurs; i <= TEleves; ++i) {
    const TTitulaires& t = *KTitulaires[i];
    std::vector<uint32_t>& LListe = FDictionnaireReferencant[i];
    LListe = LLogins->ListeReferencants(ANumeroAuthentifiant, t.Table(ABaseXiSco));
    if (LListe.empty()) continue;
    std::map<uint32_t, TypeGenreAuthentifiant>& LGenres = FDictionnaireGenre[i];
    for (uint32_t n : LListe) {
      try {
        const TypeGenreAuthentifiant g = t.Genre(ABaseXiSco, n, ANumeroAuthentifiant);
        t.Affecter(ABaseXiSco, n, g);
        LGenres[n] = g;
      } catch (const Exception&) {
      }
    }
  }
  // The shared record goes.
  try {
    ServiceRequis<IServiceAuthentifiant>(ABaseXiSco)->Supprimer(ANumeroAuthentifiant);
  } catch (const Exception&) {
  }
  // The shared name and password copied back, table by table.
  for (int i : KOrdreCopie) {
    const TTitulaires& t = *KTitulaires[i];
    const auto LListe = FDictionnaireReferencant.find(i);
    const auto LGenres = FDictionnaireGenre.find(i);
    if (LListe == FDictionnaireReferencant.end() || LListe->second.empty() ||
        LGenres == FDictionnaireGenre.end())
      continue;
    TypeAuthentifiant c = FAuthentifiant;
    if (t.AvecConnexion) c.GenreConnexion = t.Connexion;
    int LCompteur = 0;
    for (uint32_t n : LListe->second) {
      const auto g = LGenres->second.find(n);
      if (g == LGenres->second.end()) continue;
      c.GenreAuthentifiant = g->second;
      if (g->second != GAut_Nebrix) {
        try {
          t.ModifierAutre(ABaseXiSco, n, g->second, c);
        } catch (const Exception&) {
        }
        continue;
      }
      const uint32_t LTrouve =
          LLogins->TrouverParLogin(c.Login, c.GenreAuthentifiant, c.GenreConnexion);
      bool LDejaLa = false;
      if (LTrouve != 0)
        for (uint32_t k : LLogins->ListeReferencants(LTrouve, t.Table(ABaseXiSco)))
          LDejaLa = LDejaLa || k == n;
      // The naming loop: each refusal a longer name, up to the bound.
      auto LNommer = [&] {
        for (int LEssais = 0;; ++LEssais) {
          try {
            t.ModifierNom(ABaseXiSco, n, c);
            return;
          } catch (const Exception&) {
            if (LEssais + 1 >= FMaxEssais) {
              FABout.push_back({t.Classe, n});
              return;
            }
            ++LCompteur;
            c.Login.SetEnClair(c.Login.GetEnClair() + UString(U(std::to_string(LCompteur))));
          }
        }
      };
      try {
        if (t.NomSepare) {
          if (!LDejaLa) LNommer();
          t.ModifierMotDePasse(ABaseXiSco, n, c);
        } else if (LDejaLa) {
          ServiceRequis<IServiceAuthentifiant>(ABaseXiSco)
              ->ModifierMotDePasse(LTrouve, c.MotDePasse);
        } else {
          LNommer();
        }
      } catch (const Exception&) {
      }
    }
  }
}

}  // namespace tessaron
