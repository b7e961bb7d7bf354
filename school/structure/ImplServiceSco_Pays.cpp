// The countries service of a base (IServicePays), called by the clients and
// the national import. A deletion first clears the country, in this order,
// from the addresses, the pupils' nationality and birth country, the
// national pupil copies' birth country and nationality, the stored address
// copies, the teachers and the national parents, through their services
// (each needed only when something of its table names the country, else
// "Service non recensé" undoes the deletion). Rights are checked at
// dispatch. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_CoordonneesMemoire.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_EleveGEPDirect.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/structure/ServiceSco_Pays.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/structure/TableSco_Pays.h"

namespace tessaron {

namespace service_pays {

constexpr auto A = OOT_AnnulerSiErreur;

constexpr auto& Pays = TableSco<&TBaseXiSco::XiPays>;

// Each national pupil copy read, the field cleared, written whole.
void ViderCopies(TBaseXiSco* B, const std::vector<uint32_t>& ACopies,
                 uint32_t TypeInfoNaissance::*AChamp) {
  for (uint32_t n : ACopies) {
    TypeEleveGEP e;
    B->XiEleveGEP()->LireExistant(n, e);
    e.InfoNaissance.*AChamp = 0;
    ServiceRequis<IServiceEleveGEPDirect>(B)->ModifierSurModele(n, e);
  }
}

void LibererPays(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t P = a.Numero;
  auto Vers = [](const auto& l) { return std::vector<uint32_t>(l.begin(), l.end()); };
  if (auto l = B->XiCoordonnees()->ListerParPays(P); !l.empty())
    ServiceRequis<IServiceCoordonnees>(B)->ModifierNumeroPaysTableau(l, 0, A);
  if (auto l = B->XiEleve()->ListerParPaysNationalite(P); !l.empty())
    ServiceRequis<IServiceEleve>(B)->ModifierPaysNationaliteTableau(l, 0, A);
  if (auto l = B->XiEleve()->ListerParPaysNaissance(P); !l.empty())
    ServiceRequis<IServiceEleve>(B)->ModifierPaysNaissanceTableau(l, 0, A);
  ViderCopies(B, Vers(B->XiEleveGEP()->ListerParPaysNaissance(P)),
              &TypeInfoNaissance::NumeroPaysNaissance);
  ViderCopies(B, Vers(B->XiEleveGEP()->ListerParPaysNationalite(P)),
              &TypeInfoNaissance::NumeroPaysNat);
  if (auto l = B->XiCoordonneesMemoire()->ListerParPays(P); !l.empty())
    ServiceRequis<IServiceCoordonneesMemoire>(B)->ModifierPaysTableauMemoire(l, 0, A);
  if (auto l = B->XiProfesseur()->ListerProfesseursDePays(P); !l.empty())
    ServiceRequis<IServiceProfesseur>(B)->ModifierPaysTableau(l, 0, A);
  for (uint32_t r : Vers(B->XiResponsableGEP()->ListerParPays(P)))
    ServiceRequis<IServiceResponsableGEP>(B)->ModifierPays(r, 0);
}

}  // namespace service_pays

const TDeclarationService& DeclarationServicePays() {
  using enum TypeOperationDeclaree;
  using namespace service_pays;
  static const TDeclarationService d{
      .Nom = u"TServicePays",
      .Interface = IServicePays::IID,
      .Table = &Pays,
      .Operations =
          {{.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierNom", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierNationalite", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"ModifierCode", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .ControlerParDefaut = false,
            .Avant = &LibererPays}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePays);

}  // namespace tessaron
